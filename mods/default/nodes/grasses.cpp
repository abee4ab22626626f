/*
 * Registers the low plants that wave and can be built over: a shrub, jungle grass and four grasses
 * that come in several heights. Every one passes through `undergrowth`. For a staged grass, stage
 * 1 is the item that players hold and places a random stage, while the higher stages are hidden
 * from the creative inventory and drop stage 1 again. The names made by `stage_name` tie the
 * stages together, so registration, placing and drops must all build them that way.
 */
#include "mods/default/nodes/kinds.h"
#include "mods/default/nodes/nodes.h"

namespace keldra::default_ {
namespace {

/// A plant that waves, needs ground, and gives way to whatever is placed there.
NodeDef undergrowth(std::string_view name, std::string_view description, int top, const Groups& groups) {
  NodeDef def = plant(name, description, {.top = top}, Groups{{"snappy", 3}, {"attached_node", 1}}.with(groups));
  def.waving = 1;
  def.buildable_to = true;
  return def;
}

/// A grass that comes in several heights, NAME_1 and up. Only the first is an item that players hold.
struct StagedGrass {
  const char* name = "";
  const char* description = "";
  Groups groups{};
  // Stages are numbered from 1 to this value inclusive. Left at 0, the grass would register no
  // node at all.
  int stages = 0;
  /// The stage whose picture the item shows.
  int pictured_stage = 1;
  /// In sixteenths, as in an `Outline`.
  int first_top = -4;
  // Applies to stage 2 and up. Grass has -5 for its first stage and -3 for the other four.
  int further_top = -4;
  // Stays empty unless a row sets it, as the fern does with 2. The first stage never takes this
  // scale.
  Field<double> further_scale{};

  // Stage 3 of "grass" becomes "grass_3", still without the mod's prefix.
  std::string stage_name(int stage) const { return concat(name, "_", stage); }
};

NodeDef stage_node(const StagedGrass& grass, int stage) {
  return undergrowth(grass.stage_name(stage), grass.description, stage == 1 ? grass.first_top : grass.further_top,
                     grass.groups.with({{"flora", 1}, {"grass", 1}}));
}

NodeDef first_stage(Core& core, const StagedGrass& grass) {
  Names stages;
  for (int stage = 1; stage <= grass.stages; ++stage) stages.push_back(full_name(grass.stage_name(stage)));

  NodeDef def = stage_node(grass, 1);
  def.inventory_image = texture_of(grass.stage_name(grass.pictured_stage));
  def.wield_image = def.inventory_image;
  // The list of names is captured by copy, because the callback runs long after this function has
  // returned. `core` is held by reference and has to outlive the definition.
  def.on_place = [&core, stages](ItemStack& stack, WorldObject placer, const PointedThing& pointed) {
    ItemStack any_stage(core.random.pick(stages));
    // What gets placed is a temporary stack of the picked stage. If that stack comes back empty
    // the node was placed, and one item is taken from the player's own stack; otherwise the player
    // loses nothing.
    if (core.item_place(any_stage, placer, pointed, std::nullopt).stack.is_empty()) stack.take_item();
    return stack;
  };
  return def;
}

NodeDef further_stage(const StagedGrass& grass, int stage) {
  NodeDef def = stage_node(grass, stage);
  def.visual_scale = grass.further_scale;
  def.groups.edit().set("not_in_creative_inventory", 1);
  // Whatever its height, the grass digs back to the one item that stacks.
  def.drop = full_name(grass.stage_name(1));
  return def;
}

void register_staged_grasses(Core& core) {
  const StagedGrass grasses[] = {
      {.name = "grass",
       .description = "Grass",
       .groups = {{"normal_grass", 1}, {"flammable", 1}},
       .stages = 5,
       .pictured_stage = 3,
       .first_top = -5,
       .further_top = -3},
      {.name = "dry_grass",
       .description = "Savanna Grass",
       .groups = {{"dry_grass", 1}, {"flammable", 3}},
       .stages = 5,
       .pictured_stage = 3,
       .first_top = -3,
       .further_top = -1},
      {.name = "fern",
       .description = "Fern",
       .groups = {{"fern", 1}, {"flammable", 3}},
       .stages = 3,
       .further_scale = 2},
      {.name = "marram_grass",
       .description = "Marram Grass",
       .groups = {{"marram_grass", 1}, {"flammable", 3}},
       .stages = 3},
  };
  for (const StagedGrass& grass : grasses) {
    for (int stage = 1; stage <= grass.stages; ++stage) {
      core.register_node(full_name(grass.stage_name(stage)),
                         stage == 1 ? first_stage(core, grass) : further_stage(grass, stage));
    }
  }
}

}  // namespace

void register_grasses(Core& core) {
  NodeDef shrub = undergrowth("dry_shrub", "Dry Shrub", /*top=*/4, {{"flammable", 3}});
  shrub.paramtype2 = ParamType2::meshoptions;
  // With `meshoptions`, param2 selects the shape of the plant, so placed shrubs start out with the
  // same one.
  shrub.place_param2 = 4;
  core.register_node("default:dry_shrub", std::move(shrub));

  NodeDef junglegrass = undergrowth("junglegrass", "Jungle Grass", /*top=*/8,
                                    {{"flora", 1}, {"grass", 1}, {"junglegrass", 1}, {"flammable", 1}});
  junglegrass.visual_scale = 1.69;
  core.register_node("default:junglegrass", std::move(junglegrass));

  register_staged_grasses(core);
}

}  // namespace keldra::default_
