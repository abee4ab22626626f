/*
 * Keeps older names working by passing their calls on to the present functions, in two cases with
 * a message in the log, and publishes a few constants as globals.
 */
#include "mods/default/legacy.h"

#include "builtin/game/falling/falling.h"
#include "builtin/game/protection.h"

namespace keldra::default_ {

void register_falling_node(Core& core, Name nodename, std::string_view /*texture*/, std::source_location caller) {
  // The default argument `current()` is evaluated where the call is written, so this names the
  // calling mod's line.
  core.log.error("called from {}:{}: in function '{}'", caller.file_name(), caller.line(), caller.function_name());
  core.log.error("WARNING: default.register_falling_node is deprecated");
  // For an unknown name only the messages are logged.
  if (const NodeDef* def = core.registered_nodes[nodename]) {
    core.override_item(nodename, {.groups = def->groups->with({{"falling_node", 1}})});
  }
}

// `nodename` is ignored; the node found at `pos` decides.
void spawn_falling_node(Core& core, Vector pos, Name /*nodename*/) { keldra::spawn_falling_node(core, pos); }

std::optional<Vector> intersects_protection(Core& core, const Area& area, std::string_view player_name,
                                            double interval) {
  core.log.warning("default.intersects_protection() is deprecated, use keldra.is_area_protected() instead.");
  return is_area_protected(core, area, player_name, interval);
}

void declare_older_globals(Core& core) {
  // Call this after both liquids are registered with a viscosity, as these are dereferenced
  // unchecked. Only the water's alpha may be missing, which gives an empty value.
  const NodeDef& water = *core.registered_nodes["default:water_source"];
  const NodeDef& lava = *core.registered_nodes["default:lava_source"];
  core.globals.set("WATER_ALPHA", water.alpha.has_value() ? std::any(*water.alpha) : std::any());
  core.globals.set("WATER_VISC", *water.liquid_viscosity);
  core.globals.set("LAVA_VISC", *lava.liquid_viscosity);
  core.globals.set("LIGHT_MAX", LIGHT_MAX);
}

}  // namespace keldra::default_
