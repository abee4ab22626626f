/*
 * Carries liquids between the world and buckets. The constructor registers the empty bucket and
 * feeds the base liquids to register_liquid, which records each in liquids and creates its filled
 * item. Using an empty bucket looks up the pointed node there and scoops it; placing a filled one
 * pours the source bound to it at registration. Both ask check_protection before they change the
 * map.
 */
#include "mods/bucket/bucket.h"

#include "builtin/game/item/placing.h"
#include "builtin/game/item/using.h"
#include "builtin/game/protection.h"

namespace keldra::bucket {
namespace {

constexpr Translator S = get_translator("bucket");

constexpr const char* empty_bucket = "bucket:bucket_empty";

struct LiquidRow {
  // The stem of several names: "water" gives default:water_source, default:water_flowing,
  // bucket:bucket_water and the image bucket_water.png.
  const char* liquid = "";
  const char* description = "";
  bool is_water = false;
  bool force_renew = false;
};

// River water does not renew by itself, and rivers are not to get holes.
constexpr LiquidRow base_liquids[] = {
    {.liquid = "water", .description = "Water Bucket", .is_water = true},
    {.liquid = "river_water", .description = "River Water Bucket", .is_water = true, .force_renew = true},
    {.liquid = "lava", .description = "Lava Bucket"},
};

void register_recipes(Crafting& crafting) {
  const Name ingot = "default:steel_ingot";
  crafting.register_craft(ShapedRecipe{.output = empty_bucket, .recipe = {{ingot, "", ingot}, {"", ingot, ""}}});
  // Burning the lava leaves the empty bucket behind as the replacement.
  crafting.register_craft(FuelRecipe{
      .recipe = "bucket:bucket_lava", .burntime = 60, .replacements = {{"bucket:bucket_lava", empty_bucket}}});
}

void register_loot(dungeon_loot::DungeonLoot& loot) {
  using dungeon_loot::Range;
  using enum dungeon_loot::DungeonType;
  // In normal dungeons height decides: water from 0 up, lava from -1 down, so the two never share
  // a level.
  loot.register_({
      {.name = empty_bucket, .chance = 0.55},
      {.name = "bucket:bucket_water", .chance = 0.45, .types = {sandstone, desert, ice}},
      {.name = "bucket:bucket_water", .chance = 0.45, .y = Range{0, 32768}, .types = {normal}},
      {.name = "bucket:bucket_lava", .chance = 0.45, .y = Range{-32768, -1}, .types = {normal}},
  });
}

}  // namespace

Bucket::Bucket(Core& core, dungeon_loot::DungeonLoot* loot) : core_(core) {
  core.register_alias("bucket", empty_bucket);
  core.register_alias("bucket_water", "bucket:bucket_water");
  core.register_alias("bucket_lava", "bucket:bucket_lava");
  core.register_craftitem(empty_bucket, {
                                            .description = S("Empty Bucket"),
                                            .inventory_image = "bucket.png",
                                            .liquids_pointable = true,
                                            .groups = {{"tool", 1}},
                                            .on_use = std::bind_front(&Bucket::use_empty, this),
                                        });

  for (const LiquidRow& row : base_liquids) {
    FilledBucket bucket{.description = S(row.description),
                        .inventory_image = concat("bucket_", row.liquid, ".png"),
                        .groups = {{"tool", 1}}};
    if (row.is_water) bucket.groups.set("water_bucket", 1);
    register_liquid({.source = Name(concat("default:", row.liquid, "_source")),
                     .flowing = Name(concat("default:", row.liquid, "_flowing")),
                     .itemname = Name(concat("bucket:bucket_", row.liquid)),
                     .force_renew = row.force_renew},
                    bucket);
  }
  register_recipes(core.crafting);
  // Loot is optional; null leaves out this step alone.
  if (loot) register_loot(*loot);
}

void Bucket::register_liquid(const Liquid& liquid, const FilledBucket& bucket) {
  // Either node name finds the same entry, and registering a liquid again replaces it.
  liquids[liquid.source] = liquids[liquid.flowing] = liquid;
  // A liquid without an item is still recorded, but cannot be scooped.
  if (liquid.itemname.empty()) return;
  core_.register_craftitem(liquid.itemname, {
                                                .description = bucket.description,
                                                .inventory_image = bucket.inventory_image,
                                                .stack_max = 1,
                                                .liquids_pointable = true,
                                                .groups = bucket.groups,
                                                .on_place = std::bind_front(&Bucket::pour, this, liquid.source),
                                            });
}

/// True when the action is refused.
bool Bucket::check_protection(Vector pos, WorldObject user, std::string_view verb, Name liquid) {
  const std::string& name = user->get_player_name();
  if (!core_.is_protected(pos, name)) return false;
  // A user without a name is logged as a mod, but is held to protection all the same.
  core_.log.action("{} tried to {} {} at protected position {} with a bucket", name.empty() ? "A mod" : name, verb,
                   liquid, pos_to_string(pos));
  record_protection_violation(core_, pos, name);
  return true;
}

// Chooses the pointed node if it gives way, otherwise its neighbour on the pointed side; if
// neither does, the stack comes back unchanged.
StackResult Bucket::pour(Name source, ItemStack& stack, WorldObject user, const PointedThing& pointed) {
  if (!pointed.is_node()) return std::nullopt;
  if (auto kept = forward_rightclick(core_, stack, user, pointed)) return kept;

  const Vector target = gives_way(core_, pointed.under) ? pointed.under : pointed.above;
  if (!gives_way(core_, target)) return stack;
  if (check_protection(target, user, "place", source)) return std::nullopt;
  core_.map.set_node(target, {source});
  // Filled buckets stack to 1, so the whole stack can be exchanged for an empty one.
  return empty_bucket;
}

StackResult Bucket::use_empty(ItemStack& stack, WorldObject user, const PointedThing& pointed) {
  if (pointed.type == PointedType::object) {
    // No damage is named, and the elapsed time equals the punch interval, so it counts as a full
    // punch.
    const ToolCapabilities harmless{.full_punch_interval = 1.0};
    pointed.ref->punch({.puncher = user, .time_from_last_punch = 1.0, .tool_capabilities = &harmless});
    // Fetched anew, as the punch may have changed what the user holds and the older stack would
    // overwrite that.
    return user->get_wielded_item();
  }
  if (!pointed.is_node()) return std::nullopt;

  const Node node = core_.map.get_node(pointed.under);
  const Liquid* liquid = find_in(liquids, node.name);
  // Flowing nodes are in liquids too, but only a source fills the bucket; other registered nodes
  // get an ordinary punch.
  if (liquid && !liquid->itemname.empty() && node.name == liquid->source)
    return scoop(*liquid, stack, user, pointed.under);

  if (const NodeDef* def = core_.registered_nodes[node.name]) def->on_punch(pointed.under, node, user, pointed);
  return user->get_wielded_item();
}

StackResult Bucket::scoop(const Liquid& liquid, ItemStack& stack, WorldObject user, Vector pos) {
  if (check_protection(pos, user, "take", liquid.source)) return std::nullopt;
  // With force_renew the source stays if another lies within one node, and is removed only when
  // alone.
  if (!liquid.force_renew || !core_.map.find_node_near(pos, 1, {liquid.source})) core_.map.remove_node(pos);

  // From a stack of 3, two stay in hand and the filled bucket goes to the inventory or to the
  // user's feet; a single one simply turns into the filled bucket.
  stack.take_item();
  if (stack.is_empty()) return ItemStack(liquid.itemname);
  give_or_drop(core_, user, liquid.itemname, feet_of(user));
  return stack;
}

}  // namespace keldra::bucket
