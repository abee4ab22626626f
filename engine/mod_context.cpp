/*
 * Keeps the installed mods in a list, searched in order by name, and tracks the loading mod for
 * the length of each load call.
 */
#include "engine/mod_context.h"

#include "runtime/scope_exit.h"

namespace keldra {

void ModContext::install(Name mod, std::filesystem::path folder) { installed_.push_back({mod, std::move(folder)}); }

void ModContext::load(Name mod, const std::function<void()>& load) {
  // Loads may nest: if a loads b, current_ returns to a afterwards, while last_run_ stays b.
  const ScopeExit restore([this, outer = current_] { current_ = outer; });
  current_ = last_run_ = mod;
  load();
}

std::optional<std::filesystem::path> ModContext::get_modpath(Name mod) const {
  for (const auto& [name, folder] : installed_) {
    if (name == mod) return folder;
  }
  return std::nullopt;
}

Names ModContext::get_modnames() const {
  Names names;
  for (const Installed& mod : installed_) names.push_back(mod.name);
  return names;
}

}  // namespace keldra
