/*
 * Makes creatures out of pairs of nodes and lets the light decide which of the two stands in the
 * world. Both twins get the same timer callback from `creature_node`, each with its own name as
 * `self`. The timer has to be started once, by `release_creature` or after map generation, and
 * from then on it restarts itself. A creature node set in any other way does not look at the light
 * until something starts its timer.
 */
#include "mods/default/creatures.h"

namespace keldra::default_ {
namespace {

// Seconds until a creature looks at the light
constexpr double first_look = 1;
constexpr double next_look = 30;

ItemStack place(Core& core, Name creature, ItemStack& stack, WorldObject placer, const PointedThing& pointed) {
  const std::string& name = placer->get_player_name();
  // The player needs rights at both the clicked node and the place in front of it. If they are
  // lacking, or the place is not air, the stack goes back unchanged.
  const bool is_protected = core.is_protected(pointed.above, name) || core.is_protected(pointed.under, name);
  if (!is_protected && core.map.get_node(pointed.above).name == CONTENT_AIR) {
    release_creature(core, pointed.above, creature);
    stack.take_item();
  }
  return stack;
}

NodeDef creature_node(Core& core, const CreatureDef& creature, Name self, const std::string& image) {
  // The names and the function are copied because the callback runs long after `creature` may be
  // gone. Only `core` is held by reference.
  const auto follow_light = [&core, self, visible = creature.visible, hidden = creature.hidden,
                             is_shown_at = creature.is_shown_at](Vector pos) {
    // Where the light is unknown the node stays as it is, and the timer still goes on.
    if (const auto light = core.map.get_node_light(pos)) {
      const Name wanted = is_shown_at(*light) ? visible : hidden;
      if (wanted != self) core.map.set_node(pos, {wanted});
    }
    // Restarted after a swap too. The next look is then made by the twin's callback, which
    // compares with its own name.
    core.map.get_node_timer(pos).start(next_look);
  };
  return {
      .inventory_image = image,
      .wield_image = image,
      .paramtype = ParamType::light,
      .sunlight_propagates = true,
      .walkable = false,
      .floodable = true,
      .on_place = [&core, self](ItemStack& stack, WorldObject placer,
                                const PointedThing& pointed) { return place(core, self, stack, placer, pointed); },
      .on_timer = follow_light,
  };
}

NodeDef visible_node(Core& core, const CreatureDef& creature) {
  NodeDef def = creature_node(core, creature, creature.visible, creature.texture_stem + ".png");
  def.drawtype = DrawType::plantlike;
  def.waving = 1;
  def.tiles = Tiles{TileDef{.name = creature.texture_stem + "_animated.png",
                            .animation = TileAnimation{.length = creature.animation_length}}};
  def.buildable_to = true;
  def.selection_box = fixed_box({-0.1, -0.1, -0.1, 0.1, 0.1, 0.1});
  def.groups = Groups{{"catchable", 1}};
  // Comes last so that the creature's own fields win over the ones set above.
  def.override_with(creature.visible_fields);
  return def;
}

NodeDef hidden_node(Core& core, const CreatureDef& creature) {
  NodeDef def =
      creature_node(core, creature, creature.hidden, creature.texture_stem + ".png^default_invisible_node_overlay.png");
  // The hidden twin can be neither seen, pointed at nor dug; only its timer brings it back.
  def.drawtype = DrawType::airlike;
  def.pointable = false;
  def.diggable = false;
  def.groups = Groups{{"not_in_creative_inventory", 1}};
  def.drop = "";
  def.override_with(creature.hidden_fields);
  return def;
}

}  // namespace

void register_creature(Core& core, const CreatureDef& creature) {
  core.register_node(creature.visible, visible_node(core, creature));
  core.register_node(creature.hidden, hidden_node(core, creature));
}

void release_creature(Core& core, Vector pos, Name creature) {
  core.map.set_node(pos, {creature});
  core.map.get_node_timer(pos).start(first_look);
}

void register_creature_decoration(Core& core, DecorationDef def) {
  // Replaces whatever the caller set, in this function's own copy of the definition.
  def.sidelen = 80;
  core.register_decoration(def);
  const auto id = core.mapgen.get_decoration_id(def.name);
  // Without an id there is nothing to ask notices for, so the decoration stays registered but its
  // timers are not started here.
  if (!id) return;

  core.mapgen.set_gen_notify({.decoration_ids = {*id}});
  // The notices give the surface below the decoration, so the creature stands one node higher plus
  // its offset: an offset of 2 gives a height of 3.
  core.register_on_generated([&core, key = concat("decoration#", *id), height = 1 + def.place_offset_y] {
    const auto* surfaces = find_in(core.mapgen.get_gen_notices(), key);
    if (!surfaces) return;
    for (const Vector surface : *surfaces) core.map.get_node_timer(surface.above(height)).start(first_look);
  });
}

}  // namespace keldra::default_
