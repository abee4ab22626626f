/*
 * Registers kelp and the corals, most of which are planted by using an item on the sea floor. A
 * rooted plant is a single node that shows its ground as a cube with the plant above it, so
 * planting swaps the ground node for the rooted one, and destroying it puts the ground back.
 * `planting` wraps the checks common to such items and calls `plant_kelp` or `plant_coral`, whose
 * result decides whether an item is used up.
 */
#include "builtin/game/item/placing.h"
#include "builtin/game/item/using.h"
#include "builtin/game/protection.h"
#include "mods/default/nodes/kinds.h"
#include "mods/default/nodes/nodes.h"

namespace keldra::default_ {
namespace {

const Name kelp = "default:sand_with_kelp";

struct RootedPlant {
  const char* picture = "";
  const char* description = "";
  /// The node that it is planted in, and leaves behind.
  const char* ground = "";
  // Called by `rooted` without a check, so every row has to set it. It receives the plant's own
  // dig and dug sounds and returns them within the full set for the ground.
  NodeSounds (*ground_sounds)(NodeSounds given) = nullptr;
  /// Where the plant can be pointed at, above its cube.
  Box stalk{};
};

// The ground serves three times: as the cube's texture, as the client's guess of what digging
// leaves, and as the node that `after_destruct` sets. All three come from `row.ground`, so that
// guess and result agree.
NodeDef rooted(Core& core, const RootedPlant& row) {
  const std::string picture = texture_of(row.picture);
  const Name ground = full_name(row.ground);
  return {.description = S(row.description),
          .drawtype = DrawType::plantlike_rooted,
          .waving = 1,
          .tiles = {texture_of(row.ground)},
          .special_tiles = {TileDef{.name = picture, .tileable_vertical = true}},
          .inventory_image = picture,
          .wield_image = picture,
          .node_placement_prediction = "",
          .node_dig_prediction = ground.str(),
          .paramtype = ParamType::light,
          .selection_box = fixed_boxes({{-0.5, -0.5, -0.5, 0.5, 0.5, 0.5}, row.stalk}),
          .groups = {{"snappy", 3}},
          .sounds = row.ground_sounds(
              {.dig = SoundEntry{"default_dig_snappy", 0.2}, .dug = SoundEntry{"default_grass_footstep", 0.25}}),
          .after_destruct = [&core, ground](Vector pos) { core.map.set_node(pos, {ground}); }};
}

/// An `on_place` that hands `try_planting` the clicks on a node that has no use for them itself.
template <class F>
auto planting(Core& core, F try_planting) {
  return [&core, try_planting](ItemStack& stack, WorldObject placer, const PointedThing& pointed) {
    // The planting functions use `placer` without testing it, so a click without a placer must
    // stop here.
    if (!placer || !pointed.is_node()) return stack;
    // The clicked node goes first. If it handles the click itself, the stack that it hands back is
    // returned and nothing is planted.
    if (auto kept = forward_rightclick(core, stack, placer, pointed)) return *kept;
    // An item is spent only when the planting reports success; a refusal leaves the stack as it
    // was.
    if (try_planting(stack.get_name(), placer, pointed)) use_up_item(core, stack, placer);
    return stack;
  };
}

bool is_water_source(const Core& core, Vector pos) {
  const NodeDef* def = core.registered_nodes[core.map.get_node(pos).name];
  // An unregistered node has no definition and counts as no water. The test goes by group, so a
  // river water source passes while flowing water does not.
  return def && def->liquidtype == LiquidType::source && def->group("water") > 0;
}

bool plant_kelp(Core& core, WorldObject placer, Vector pos) {
  constexpr int levels_per_node = 16;
  if (core.map.get_node(pos).name != "default:sand") return false;
  // Drawn anew on every click, so a second try at the same spot can end differently. In water five
  // nodes deep, a height of 5 fits, while 6 puts the top in the air and fails.
  const int height = core.random.next(4, 6);
  const Vector top = pos.above(height);
  if (!is_water_source(core, top)) return false;

  const std::string& name = placer->get_player_name();
  // The plant reaches above the node that is replaced, so its top must be open to the player as
  // well as its root.
  if (core.is_protected(pos, name) || core.is_protected(top, name)) {
    core.server.chat_send_player(name, "Node is protected");
    record_protection_violation(core, pos, name);
    return false;
  }
  // For a leveled plant the height is kept in sixteenths of a node: a height of 5 is stored as 80.
  // The result of `set_node` is passed on, so kelp that could not be set costs no item.
  return core.map.set_node(pos, {.name = kelp, .param2 = height * levels_per_node});
}

bool plant_coral(Core& core, const ActionLog& log, Name coral, WorldObject placer, const PointedThing& pointed) {
  Node node = core.map.get_node(pointed.under);
  if (node.name != "default:coral_skeleton") return false;
  // Compares the exact name, which is stricter than the group test for kelp: river water does not
  // do.
  if (core.map.get_node(pointed.above).name != "default:water_source") return false;

  const std::string& name = placer->get_player_name();
  if (core.is_protected(pointed.under, name) || core.is_protected(pointed.above, name)) {
    log.log_player_action(placer, "tried to place", coral, "at protected position", pointed.under);
    record_protection_violation(core, pointed.under, name);
    return false;
  }
  // Changes the name alone, so the params of the skeleton that was read carry over to the coral.
  node.name = coral;
  return core.map.set_node(pointed.under, node);
}

void register_kelp(Core& core) {
  NodeDef def = rooted(core, {.picture = "kelp",
                              .description = "Kelp",
                              .ground = "sand",
                              .ground_sounds = node_sound_sand_defaults,
                              .stalk = {-2.0 / 16, 0.5, -2.0 / 16, 2.0 / 16, 3.5, 2.0 / 16}});
  // Without this type the param2 written by `plant_kelp` would not be read as a height.
  def.paramtype2 = ParamType2::leveled;
  def.on_place = planting(core, [&core](Name, WorldObject placer, const PointedThing& pointed) {
    return plant_kelp(core, placer, pointed.under);
  });
  core.register_node(kelp, std::move(def));
}

void register_rooted_coral(Core& core, const ActionLog& log, const char* name, const char* description) {
  NodeDef def = rooted(core, {.picture = name,
                              .description = description,
                              .ground = "coral_skeleton",
                              .ground_sounds = node_sound_stone_defaults,
                              .stalk = {-4.0 / 16, 0.5, -4.0 / 16, 4.0 / 16, 1.5, 4.0 / 16}});
  // The coral to plant is the name of the item in hand, so the same callback fits all three
  // colours.
  def.on_place = planting(core, [&core, &log](Name coral, WorldObject placer, const PointedThing& pointed) {
    return plant_coral(core, log, coral, placer, pointed);
  });
  core.register_node(full_name(name), std::move(def));
}

}  // namespace

void register_sea_life(Core& core, const ActionLog& log) {
  register_kelp(core);
  register_rooted_coral(core, log, "coral_green", "Green Coral");
  register_rooted_coral(core, log, "coral_pink", "Pink Coral");
  register_rooted_coral(core, log, "coral_cyan", "Cyan Coral");

  const Groups stony = {{"cracky", 3}};
  // These are plain cubes, placed like any block and not planted. Brown and orange drop the
  // skeleton, the very node that the rooted corals need as ground, while the skeleton has no
  // `drop` and yields itself.
  const BlockRow blocks[] = {
      {.name = "coral_brown", .description = "Brown Coral", .groups = stony, .drop = "default:coral_skeleton"},
      {.name = "coral_orange", .description = "Orange Coral", .groups = stony, .drop = "default:coral_skeleton"},
      {.name = "coral_skeleton", .description = "Coral Skeleton", .groups = stony},
  };
  for (const BlockRow& row : blocks) register_block(core, row);
}

}  // namespace keldra::default_
