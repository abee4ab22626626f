#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "runtime/name.h"
#include "runtime/pinned.h"

namespace keldra {

/// Which mods one environment has, which of them is loading, and which ran last. The engine names
/// the last-run mod when it reports an error.
class ModContext : Pinned {
 public:
  /// Makes a mod known; every mod is installed before the first one loads.
  void install(Name mod, std::filesystem::path folder);
  /// Runs `load` as the loading of `mod`.
  void load(Name mod, const std::function<void()>& load);

  /// Nothing for a mod that is not installed.
  std::optional<std::filesystem::path> get_modpath(Name mod) const;
  /// In load order.
  Names get_modnames() const;

  /// Nothing unless a mod is loading.
  std::optional<Name> get_current_modname() const { return current_; }
  /// The origin of what is registered now: the loading mod, or "??".
  Name current_origin() const { return current_.value_or(no_mod_); }

  Name get_last_run_mod() const { return last_run_; }
  void set_last_run_mod(Name mod) { last_run_ = mod; }

 private:
  struct Installed {
    Name name;
    std::filesystem::path folder;
  };

  const Name no_mod_ = "??";
  std::vector<Installed> installed_;
  std::optional<Name> current_;
  Name last_run_ = no_mod_;
};

}  // namespace keldra
