#pragma once

#include <any>
#include <set>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/host.h"
#include "runtime/text.h"

namespace keldra {

/// The named values of one environment: each mod's API under the mod's name, and a few older
/// constants. Using a name that nobody has declared gives one warning for each place in the code.
class Globals {
 public:
  explicit Globals(const Host& host) : log_(host.log), mods_(host.mods) {}

  /// Declares `name`, which is expected to happen while a mod loads. An empty `value` is no value.
  void set(std::string_view name, std::any value, std::source_location where = std::source_location::current());
  const std::any& get(std::string_view name, std::source_location where = std::source_location::current());

  /// Whether `name` holds a value; never warns.
  bool exists(std::string_view name) const { return peek(name).has_value(); }

  /// The API that a mod has published as a `Mod*`; null when it is not loaded. Never warns.
  template <class Mod>
  Mod* find(std::string_view name) const {
    Mod* const* mod = std::any_cast<Mod*>(&peek(name));
    return mod ? *mod : nullptr;
  }

 private:
  const std::any& peek(std::string_view name) const;
  bool is_first_use(std::string_view name, const std::source_location& where);

  Log& log_;
  const ModContext& mods_;
  TextMap<std::any> values_;
  std::set<std::string> warned_;
};

}  // namespace keldra
