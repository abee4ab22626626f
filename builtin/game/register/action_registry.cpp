/*
 * Checks entities and node actions, marks them with the mod being loaded, and stores them. Storing
 * comes last, so a registration that fails a check leaves the tables as they were.
 */
#include "builtin/game/register/action_registry.h"

#include "builtin/game/register/names.h"
#include "runtime/error.h"

namespace keldra {
namespace {

template <class Function>
void require_function(std::string_view field, const Function& function) {
  if (!function) fail("Required field '{}' of type function", field);
}

}  // namespace

void ActionRegistry::register_entity(std::string_view name, EntityPrototype prototype) {
  const Name checked = check_modname_prefix(loading_, name);
  require_function("create", prototype.create);
  // The key and the prototype's own name both come from `checked`, so they agree.
  prototype.name = checked;
  prototype.mod_origin = loading_.current_origin();
  entities_.insert_or_assign(checked, std::move(prototype));
}

void ActionRegistry::register_abm(AbmSpec spec) {
  require_function("action", spec.action);
  spec.mod_origin = loading_.current_origin();
  abms_.push_back(std::move(spec));
}

void ActionRegistry::register_lbm(LbmSpec spec) {
  // Only the check counts here; `spec.name` is stored as it was given.
  check_modname_prefix(loading_, spec.name);
  require_function("action", spec.action);
  spec.mod_origin = loading_.current_origin();
  lbms_.push_back(std::move(spec));
}

}  // namespace keldra
