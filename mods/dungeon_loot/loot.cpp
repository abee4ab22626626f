/*
 * Holds the list of loot and connects it to map generation. The constructor fills the list with
 * defaults, asks the map generator to report dungeons and temples, and registers a callback that
 * passes the reported centres to `furnish_rooms`. Filling a chest comes back here through
 * `_internal_get_loot`, which picks the entries by height and type. The list is read when a chunk
 * is generated, so a later registration affects the chunks that follow.
 */
#include <algorithm>

#include "mods/dungeon_loot/dungeon_loot.h"

namespace keldra::dungeon_loot {
namespace {

// The two ranges leave a gap: between -512 and -64, neither group of entries is offered.
constexpr Range near_the_surface{-64, 32768};
constexpr Range deep_down{-32768, -512};

std::vector<LootEntry> default_loot() {
  using enum DungeonType;
  // A sandstone dungeon at height -600, for example, can hold cactus and obsidian, but no desert
  // sand, which fits the type and not the height.
  return {
      {.name = "default:stick", .chance = 0.6, .count = Range{3, 6}},
      {.name = "default:flint", .chance = 0.4, .count = Range{1, 3}},
      {.name = "default:apple", .chance = 0.4, .count = Range{1, 4}},
      {.name = "default:cactus", .chance = 0.4, .count = Range{1, 4}, .types = {sandstone, desert}},

      {.name = "default:coal_lump", .chance = 0.9, .count = Range{1, 12}},
      {.name = "default:gold_ingot", .chance = 0.5},
      {.name = "default:steel_ingot", .chance = 0.4, .count = Range{1, 6}},
      {.name = "default:mese_crystal", .chance = 0.1, .count = Range{2, 3}},

      {.name = "default:sword_wood", .chance = 0.6},
      {.name = "default:pick_stone", .chance = 0.3},
      {.name = "default:axe_diamond", .chance = 0.05},

      {.name = "default:sand", .chance = 0.8, .count = Range{4, 32}, .y = near_the_surface, .types = {normal}},
      {.name = "default:desert_sand",
       .chance = 0.8,
       .count = Range{4, 32},
       .y = near_the_surface,
       .types = {sandstone}},
      {.name = "default:desert_cobble", .chance = 0.8, .count = Range{4, 32}, .types = {desert}},
      {.name = "default:snow", .chance = 0.8, .count = Range{8, 64}, .y = near_the_surface, .types = {ice}},
      {.name = "default:dirt",
       .chance = 0.6,
       .count = Range{2, 16},
       .y = near_the_surface,
       .types = {normal, sandstone, desert}},
      {.name = "default:obsidian", .chance = 0.25, .count = Range{1, 3}, .y = deep_down},
      {.name = "default:mese", .chance = 0.15, .y = deep_down},
  };
}

/// The room centres of the chunk that has just been generated.
std::vector<Vector> reported_centres(const Mapgen& mapgen) {
  std::vector<Vector> centres;
  // The order matters: `furnish_rooms` takes its seed from the first centre and measures a limited
  // number from the front, so dungeons come before temples.
  for (const std::string_view kind : {"dungeon", "temple"}) {
    // A kind that this chunk does not have is passed over, and with neither the list stays empty.
    if (const auto* found = find_in(mapgen.get_gen_notices(), kind)) {
      centres.insert(centres.end(), found->begin(), found->end());
    }
  }
  return centres;
}

}  // namespace

DungeonLoot::DungeonLoot(Core& core) : registered_loot(default_loot()), core_(core) {
  // Without this request the generator reports no centres, and no chest would be placed.
  core.mapgen.set_gen_notify({.dungeon = true, .temple = true});
  // The callback keeps `this`, so the object must live as long as chunks are generated.
  core.register_on_generated([this] { furnish_rooms(reported_centres(core_.mapgen)); });
}

// Growing the vector may move its entries, which ends the life of pointers handed out earlier.
void DungeonLoot::register_(LootEntry entry) { registered_loot.push_back(std::move(entry)); }

void DungeonLoot::register_(std::initializer_list<LootEntry> entries) {
  registered_loot.insert(registered_loot.end(), entries);
}

std::vector<const LootEntry*> DungeonLoot::_internal_get_loot(double pos_y, DungeonType dungeontype) const {
  std::vector<const LootEntry*> suited;
  for (const LootEntry& entry : registered_loot) {
    // Both ends count: -64 still suits the surface entries, -65 does not.
    const bool suits_height = !entry.y || (entry.y->min <= pos_y && pos_y <= entry.y->max);
    const bool suits_type = entry.types.empty() || std::ranges::count(entry.types, dungeontype) > 0;
    // The registration order is kept, and the seeded draws pick by index, so a new entry can
    // change what the chests in later chunks hold.
    if (suits_height && suits_type) suited.push_back(&entry);
  }
  return suited;
}

}  // namespace keldra::dungeon_loot
