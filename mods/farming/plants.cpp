/*
 * Turns one `PlantDef` into the nodes and items of a crop. `register_plant` splits the name,
 * builds a shared node, and derives from it the seed and a node for each stage; the harvest item
 * and a loading action complete the set. The `Growth` records put into the nodes form a chain from
 * the seed to the last stage, which `grow` later follows.
 */
#include "builtin/game/item/placing.h"
#include "mods/default/functions/sounds.h"
#include "mods/farming/farming.h"
#include "mods/farming/growth.h"

namespace keldra::farming {
namespace {

/// The names that are made of a crop's name.
struct Crop {
  // Both parts point into the name given to `split_name` and are valid only as long as its text.
  std::string_view mod{};
  std::string_view short_name{};

  Name harvest() const { return Name(concat(mod, ":", short_name)); }
  Name seed() const { return Name(concat(mod, ":seed_", short_name)); }
  Name stage(int number) const { return Name(concat(harvest(), "_", number)); }
  std::string image_stem() const { return concat(mod, "_", short_name); }
};

Crop split_name(std::string_view name) {
  // `farming:wheat` splits into `farming` and `wheat`. A name with no colon or with two, such as
  // `:farming:wheat`, fails.
  const std::size_t colon = name.find(':');
  if (colon == std::string_view::npos || colon != name.rfind(':')) {
    fail("The name of a plant must be a mod's name, a colon and its own name: {}", name);
  }
  return {.mod = name.substr(0, colon), .short_name = name.substr(colon + 1)};
}

std::string capitalized(std::string_view word) {
  std::string text(word);
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] += 'A' - 'a';
  return text;
}

/// What the seed and the stages share.
NodeDef growing_node(const Farming& farming, const PlantDef& def) {
  // The timer function is taken from the hook here, at registration. The selection box is 3/16 of
  // a node high, from -8/16 to -5/16.
  return {
      .paramtype = ParamType::light,
      .place_param2 = def.place_param2,
      .walkable = false,
      .selection_box = fixed_box({-0.5, -0.5, -0.5, 0.5, -5.0 / 16, 0.5}),
      .groups = {{"snappy", 3}, {"attached_node", 1}, {"flammable", 2}},
      .on_timer = farming.grow_plant.get(),
  };
}

NodeDef seed_node(NodeDef node, const Crop& crop, const PlantDef& def) {
  node.description = def.description;
  node.drawtype = DrawType::signlike;
  node.tiles = {def.inventory_image};
  node.inventory_image = node.wield_image = def.inventory_image;
  node.paramtype2 = ParamType2::wallmounted;
  node.sunlight_propagates = true;
  node.groups.edit().set(seed_group, 1);
  for (const Name group : def.fertility) node.groups.edit().set(group, 1);
  node.sounds = default_::node_sound_dirt_defaults({.dig = SoundEntry("", 0),
                                                    .dug = SoundEntry("default_grass_footstep", 0.2),
                                                    .place = SoundEntry("default_place_node", 0.25)});
  node.extras.set(Growth{
      .next_plant = crop.stage(1), .minlight = def.minlight, .maxlight = def.maxlight, .fertility = def.fertility});
  return node;
}

/// The chance of each drop rises evenly, from one in eight at the first stage to certainty at the last.
DropTable stage_drops(const Crop& crop, int stage, int steps) {
  // With eight steps the rarity falls by one a stage: 8 at the first, 5 at the fourth, 1 at the
  // eighth. A single step would divide by zero, so that stage counts as ripe.
  const double rarity = steps == 1 ? 1 : 8 - (stage - 1) * 7.0 / (steps - 1);
  std::vector<DropEntry> entries;
  for (const Name item : {crop.harvest(), crop.seed()}) {
    entries.push_back({.items = {item}, .rarity = rarity});
    // A second item of the same kind is half as likely: a ripe crop gives one for certain and
    // another in half the cases.
    entries.push_back({.items = {item}, .rarity = 2 * rarity});
  }
  return {.items = entries};
}

NodeDef stage_node(NodeDef node, const Crop& crop, const PlantDef& def, int stage) {
  node.drawtype = DrawType::plantlike;
  node.waving = 1;
  node.tiles = {concat(crop.image_stem(), "_", stage, ".png")};
  node.paramtype2 = def.paramtype2;
  node.buildable_to = true;
  // A stage is also in a group named after the crop and rated by its number, so `farming:wheat_3`
  // has `wheat` at 3.
  node.groups = node.groups->with({{plant_group, 1}, {"not_in_creative_inventory", 1}, {Name(crop.short_name), stage}});
  node.drop = stage_drops(crop, stage, *def.steps);
  node.sounds = default_::node_sound_leaves_defaults();

  Growth growth{.minlight = def.minlight, .maxlight = def.maxlight};
  // The last stage gets no `next_plant`, which is how `growth_of` knows to stop. `fertility` stays
  // unset on all stages, so that `grow` does not take them for seeds.
  if (stage < *def.steps) growth.next_plant = crop.stage(stage + 1);
  node.extras.set(growth);
  return node;
}

/// Crops of worlds from before node timers get theirs when they are loaded.
LbmSpec timer_starter(Core& core, const Crop& crop, int steps) {
  Names unripe{crop.seed()};
  for (int stage = 1; stage < steps; ++stage) unripe.push_back(crop.stage(stage));
  return {.name = concat(":", crop.mod, ":start_nodetimer_", crop.short_name),
          .nodenames = unripe,
          .action = std::bind_front(tick_again, std::ref(core))};
}

}  // namespace

std::optional<PlantNames> Farming::register_plant(std::string_view name, PlantDef def) {
  const Crop crop = split_name(name);
  if (!def.steps) return std::nullopt;
  if (!def.harvest_description) def.harvest_description = capitalized(crop.short_name);
  // The key lacks the mod's name, so a later crop with the same short name replaces the entry.
  registered_plants.insert_or_assign(std::string(crop.short_name), def);

  const NodeDef shared = growing_node(*this, def);
  NodeDef seed = seed_node(shared, crop, def);
  // `own` is a copy of the seed's name, as `crop` refers to text that may be gone by the time a
  // seed is placed. The pointed node's right-click comes first, and `place_seed` is called when
  // that did not take the click.
  seed.on_place = [this, own = crop.seed()](ItemStack& stack, WorldObject placer, const PointedThing& pointed) {
    if (auto kept = forward_rightclick(core_, stack, placer, pointed)) return kept;
    return place_seed(stack, placer, pointed, own);
  };
  core_.register_node(concat(":", crop.seed()), std::move(seed));
  core_.register_craftitem(
      concat(":", crop.harvest()),
      {.description = *def.harvest_description, .inventory_image = crop.image_stem() + ".png", .groups = def.groups});
  for (int stage = 1; stage <= *def.steps; ++stage) {
    core_.register_node(concat(":", crop.stage(stage)), stage_node(shared, crop, def, stage));
  }
  core_.register_lbm(timer_starter(core_, crop, *def.steps));
  return PlantNames{.seed = crop.seed(), .harvest = crop.harvest()};
}

}  // namespace keldra::farming
