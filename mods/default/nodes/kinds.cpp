/*
 * Turns short rows and a few arguments into full node definitions that the families of nodes build
 * on. Most functions return a definition for the caller to adjust and register; `register_block`
 * and `register_sapling` go on to register it themselves. Descriptions are passed through `S`
 * here, so callers hand over the bare text. The callbacks hold `core` and `base` by reference, so
 * both must live as long as the registered nodes.
 */
#include "mods/default/nodes/kinds.h"

#include "builtin/game/item/rotation.h"
#include "mods/default/functions/growth.h"

namespace keldra::default_ {

// Fields that the row leaves out fall back to stone sounds and the texture named after the block.
// `make` decides two things: `natural` alone counts as ground content, and `brick` alone gets a
// direction.
NodeDef block(const BlockRow& row) {
  NodeDef def{.description = S(row.description),
              .tiles = row.tiles.value_or({texture_of(row.name)}),
              .is_ground_content = row.make == Make::natural,
              .groups = row.groups,
              .drop = row.drop,
              .sounds = row.sounds.value_or(node_sound_stone_defaults()),
              .legacy_mineral = row.legacy_mineral};
  if (row.make == Make::brick) {
    def.paramtype2 = ParamType2::facedir;
    // A facedir node would otherwise be turned to face its placer. The fixed param2 makes every
    // brick start the same way, so that courses line up.
    def.place_param2 = 0;
  }
  return def;
}

void register_block(Core& core, const BlockRow& row) { core.register_node(full_name(row.name), block(row)); }

NodeDef plant(std::string_view name, std::string_view description, Outline outline, Groups groups) {
  return upright_plant(S(description), texture_of(name), outline.box(), std::move(groups));
}

void register_sapling(Core& core, Default& base, const SaplingRow& row) {
  const Name name = full_name(row.name);
  NodeDef def =
      plant(row.name, row.description, row.outline,
            {{"snappy", 2}, {"dig_immediate", 3}, {"flammable", row.flammable}, {"attached_node", 1}, {"sapling", 1}});
  // The name and growth box are copied into the callback, since `row` may be a temporary that is
  // gone by the time anyone places a sapling.
  def.on_place = [&core, &base, name, box = row.growth](ItemStack& stack, WorldObject placer,
                                                        const PointedThing& pointed) {
    return sapling_on_place(core, base, stack, placer, pointed, name, box);
  };
  // Hooked to construction and not to placing, so a sapling that is set by code starts its timer
  // too. When the timer ends, `on_timer` hands over to `grow_sapling`.
  def.on_construct = [&core](Vector pos) { start_growth_timer(core, pos); };
  def.on_timer = [&base](Vector pos) { base.grow_sapling(pos); };
  core.register_node(name, std::move(def));
}

NodeDef foliage(std::string_view description, const std::string& texture) {
  return {.description = S(description),
          .drawtype = DrawType::allfaces_optional,
          .tiles = {texture},
          .paramtype = ParamType::light,
          .groups = {{"snappy", 3}, {"flammable", 2}, {"leaves", 1}},
          .sounds = node_sound_leaves_defaults()};
}

NodeDef leaves(Default& base, std::string_view name, std::string_view description, std::string_view sapling,
               int rarity) {
  NodeDef def = foliage(description, texture_of(name));
  def.drop = rarely(full_name(sapling), rarity, full_name(name));
  def.after_place_node = [&base](Vector pos, WorldObject placer, ItemStack& stack, const PointedThing& pointed) {
    return base.after_place_leaves(pos, placer, stack, pointed);
  };
  return def;
}

NodeDef wall_fixture(std::string_view description, const std::string& image, Groups groups, NodeSounds sounds) {
  return {.description = S(description),
          .inventory_image = image,
          .wield_image = image,
          .paramtype = ParamType::light,
          .paramtype2 = ParamType2::wallmounted,
          .sunlight_propagates = true,
          .walkable = false,
          .is_ground_content = false,
          .groups = std::move(groups),
          .sounds = std::move(sounds)};
}

Drop rarely(Name rare, int rarity, Name usual) {
  // Entries are tried in order and the first that succeeds uses up the single item allowed, so the
  // rare one has to come first. With a rarity of 20, one dig in 20 gives `rare` and the other 19
  // give `usual`. Were `usual` first, `rare` would never drop.
  return DropTable{.max_items = 1,
                   .items = {DropEntry{.items = {rare}, .rarity = rarity}, DropEntry{.items = {usual}}}};
}

// Replaces any `on_place` already set, so call it before adding one and before the definition is
// moved into the core. The facedir type is what lets param2 hold the direction that `rotate_node`
// picks.
void place_lengthwise(Core& core, NodeDef& def) {
  def.paramtype2 = ParamType2::facedir;
  def.on_place = [&core](ItemStack& stack, WorldObject placer, const PointedThing& pointed) {
    return rotate_node(core, stack, placer, pointed);
  };
}

}  // namespace keldra::default_
