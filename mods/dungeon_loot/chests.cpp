/*
 * Places chests in the rooms of a newly generated chunk and fills them. `furnish_rooms` measures
 * the rooms, samples some of them, and chooses a wall and a cell for each chest; `populate_chest`
 * then samples loot entries, turns them into stacks and spreads these over the slots. The
 * generators are seeded from noise at a position, so the same world, settings and loot list give
 * the same result. Adding, removing or reordering a draw changes every later one from that
 * generator.
 */
#include <span>

#include "builtin/game/item_s.h"
#include "mods/dungeon_loot/dungeon_loot.h"

namespace keldra::dungeon_loot {
namespace {

constexpr std::size_t most_rooms_measured = 8;
// Compared with `Room::size`, so 4 means two free cells between the centre and the nearer wall on
// both axes.
constexpr int smallest_room = 4;
constexpr std::size_t fewest_walls = 3;
constexpr int chance_steps = 1000;
constexpr Range tool_wear{ItemStack::max_wear / 5, ItemStack::max_wear * 3 / 4};

/// A generator that depends on the world's seed and on `pos` alone.
Random random_at(const NoiseGenerator& noise, Vector pos) {
  // The noise is scaled up to give whole numbers that differ between places. `abs` comes before
  // the conversion to an unsigned type, which has no room for negative values.
  const double seed = std::abs(std::floor(noise.get_3d(pos) * std::numeric_limits<std::int32_t>::max()));
  return Random(clamp_to<std::uint64_t>(seed));
}

/// Up to `count` different entries, in the order in which they are drawn.
template <class T>
std::vector<T> random_sample(Random& random, std::vector<T> pool, int count) {
  std::vector<T> sample;
  while (std::ssize(sample) < count && !pool.empty()) {
    // `next` includes both ends, so a draw from 1 to the pool's size becomes an index from 0.
    const auto drawn = pool.begin() + (random.next(1, static_cast<int>(pool.size())) - 1);
    sample.push_back(std::move(*drawn));
    // Removing the entry prevents a second draw. A count above the pool's size returns the whole
    // pool in random order, and a count of 0 returns nothing.
    pool.erase(drawn);
  }
  return sample;
}

std::vector<Room> find_candidates(const Core& core, std::span<const Vector> centres) {
  std::vector<Room> candidates;
  for (const Vector centre : centres.first(std::min(centres.size(), most_rooms_measured))) {
    Room room = find_walls(core, centre);
    // An axis on which no wall was found has size 0 and fails here.
    if (std::min(room.size.x, room.size.z) >= smallest_room && room.walls.size() >= fewest_walls) {
      candidates.push_back(std::move(room));
    }
  }
  return candidates;
}

/// A cell in front of `wall`, and clear of the room's corners.
Vector choose_cell(Random& random, const Room& room, const Wall& wall) {
  // A wall that faces along x runs along z, and the other way round.
  const Vector along = wall.facing.x != 0 ? Vector{0, 0, 1} : Vector{1, 0, 0};
  // With a size of 8 there are 4 free cells on each side of the centre, and a reach of 3 leaves
  // out the one in the corner. The smallest accepted room still has a reach of 1, so the range
  // below is never reversed.
  const int reach = clamp_to(room.size.dot(along) / 2) - 1;
  return wall.pos + wall.facing + along * random.next(-reach, reach);
}

/// Appends what one sampled entry yields, if anything.
void draw_stacks(const Core& core, Random& random, const LootEntry& entry, ItemList& stacks) {
  // A chance of 0.6 lets the draws from 0 to 600 pass, and a chance of 1 lets all pass.
  if (random.next(0, chance_steps) / double{chance_steps} > entry.chance) return;
  const int amount = entry.count ? random.next(entry.count->min, entry.count->max) : 1;
  const ItemDef* def = core.registered_items[entry.name];
  if (!def) return core.log.warning("Registered loot item {} does not exist", entry.name);

  const bool is_tool = def->tool_capabilities.has_value();
  // Ordinary items become a single stack. Tools and items that do not stack get one stack for each
  // piece, so that every tool has its own wear.
  if (!is_tool && def->stack_max != 1) {
    stacks.emplace_back(entry.name, amount);
    return;
  }
  for (int made = 0; made < amount; ++made) {
    stacks.emplace_back(entry.name, 1, is_tool ? random.next(tool_wear.min, tool_wear.max) : 0);
  }
}

}  // namespace

void DungeonLoot::furnish_rooms(const std::vector<Vector>& centres) {
  // The seed below needs a first centre.
  if (centres.empty()) return;
  const auto noise = core_.mapgen.get_perlin({.spread = Vector::all(1), .seed = 10115, .octaves = 4, .persist = 0.5});
  Random random = random_at(*noise, centres.front());

  const int chests = random.next(CHESTS_MIN, CHESTS_MAX);
  for (const Room& room : random_sample(random, find_candidates(core_, centres), chests)) {
    const Wall& wall = random.pick(room.walls);
    const Vector pos = choose_cell(random, room, wall);
    // A taken cell costs the room its chest; no other cell is tried.
    if (core_.map.get_node(pos).name != CONTENT_AIR) continue;
    // The direction points at the wall, which turns the chest's front to the room.
    core_.map.add_node(pos, {.name = "default:chest", .param2 = dir_to_facedir(-wall.facing)});
    // Follows `add_node`, which sets up the chest's inventory. The separate generator makes the
    // contents depend on the chest's own position and not on the draws for other rooms.
    populate_chest(pos, random_at(*noise, pos), room.type);
  }
}

void DungeonLoot::populate_chest(Vector pos, Random random, DungeonType type) {
  ItemList stacks;
  // The limit counts entries, not stacks: one may yield nothing, or several tools.
  for (const LootEntry* entry : random_sample(random, _internal_get_loot(pos.y, type), STACKS_PER_CHEST_MAX)) {
    draw_stacks(core_, random, *entry, stacks);
  }

  // What finds no room in a full chest is left out.
  Inventory& chest = core_.map.get_meta(pos).get_inventory();
  for (const ItemStack& stack : stacks) {
    const int slot = random.next(1, chest.get_size("main"));
    if (chest.get_stack("main", slot).is_empty()) {
      chest.set_stack("main", slot, stack);
    } else {
      // If the drawn slot is taken, the stack goes wherever the inventory has room, joining equal
      // items where possible.
      chest.add_item("main", stack);
    }
  }
}

}  // namespace keldra::dungeon_loot
