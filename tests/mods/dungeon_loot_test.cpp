/*
 * Checks which loot suits a height and biome, where chests are put in a room, and what they hold.
 * Most cases build a cobble room by hand and pass its centre to furnish_rooms; one lets a whole
 * world be generated. The loot object's settings and list are changed in place, so they hold for
 * the rest of that game.
 */
#include "mods/dungeon_loot/dungeon_loot.h"

#include <gmock/gmock.h>

#include "builtin/game/item_s.h"
#include "tests/support/probes.h"

namespace keldra {
namespace {

using dungeon_loot::DungeonLoot;
using dungeon_loot::Range;

DungeonLoot& loot_of(Scenario& game) { return mod_of<DungeonLoot>(game.core(), "dungeon_loot"); }

std::vector<Vector> chests_in(Scenario& game, const Area& area) {
  return game.core().map.find_nodes_in_area(area, {"default:chest"});
}

/// A room around the origin with its walls four cells away, and exactly one chest to come.
void build_room(Scenario& game) {
  game.play("set -4,-1,-4 4,3,4 default:cobble\nset -3,0,-3 3,2,3 air");
  loot_of(game).CHESTS_MIN = 1;
}

TEST(DungeonLoot, SuitsTheHeightAndTheBiome) {
  struct Case {
    const char* item;
    double y;
    const char* biome;
    bool found;
  };
  // Mese marks the height limit, included at -512 and left out one node higher. The other rows
  // show that ocean and underground variants of a biome count as the biome's own type.
  const Case cases[] = {
      {"default:mese", -512, "", true},
      {"default:mese", -511, "", false},
      {"default:sand", -64, "cold_desert", true},
      {"default:sand", 0, "icesheet_ocean", false},
      {"default:snow", 0, "icesheet_ocean", true},
      {"default:desert_sand", 0, "sandstone_desert_ocean", true},
      {"default:desert_cobble", -900, "desert_under", true},
      {"farming:seed_cotton", 0, "desert", false},
      {"vessels:glass_fragments", 0, "desert", true},
  };
  Scenario game;
  for (const Case& c : cases) {
    const auto entries = loot_of(game)._internal_get_loot(c.y, dungeon_loot::dungeon_type_of(c.biome));
    // The flag is compared as a number: found means listed exactly once, not at least once.
    EXPECT_EQ(std::ranges::count(entries, Name(c.item), &dungeon_loot::LootEntry::name), c.found) << c.item << c.biome;
  }
}

TEST(DungeonLoot, StandsAgainstAWallAndHoldsWornToolsSingly) {
  Scenario game;
  build_room(game);
  loot_of(game).registered_loot = {{.name = "default:sword_wood", .chance = 1, .count = Range{40, 40}},
                                   {.name = "gone:gem", .chance = 1}};
  loot_of(game).furnish_rooms({Vector{}});
  EXPECT_THAT(game.take_log(), testing::Contains("WARNING: Registered loot item gone:gem does not exist"));

  const auto chests = chests_in(game, Area::around({}, 4));
  ASSERT_EQ(chests.size(), 1U);
  Map& map = game.core().map;
  const Vector behind = chests[0] + *facedir_to_dir(map.get_node(chests[0]).param2);
  EXPECT_EQ(map.get_node(behind).name, "default:cobble");
  // The inside reaches 3 from the centre, so a chest at the wall has one coordinate of 3. The
  // other may be 2 at most, which rules out the corners.
  EXPECT_LE(std::min(std::abs(chests[0].x), std::abs(chests[0].z)), 2);
  // The bounds are a fifth and three quarters of the full wear of 65535. An empty slot would show
  // wear 0 and fail, so the forty swords must lie singly and fill the chest.
  EXPECT_THAT(
      map.get_meta(chests[0]).get_inventory().get_list("main"),
      testing::Each(testing::Property(&ItemStack::get_wear, testing::AllOf(testing::Ge(13107), testing::Le(49151)))));
}

TEST(DungeonLoot, NeedsAWideRoomWithThreeSoundWalls) {
  // One broken wall is tolerated and a second is not, whether the gap is in the wall or in the
  // floor at its foot. The cobble slab at x = 2 cuts the inner width from 7 cells to 5, which is
  // too narrow.
  const std::pair<const char*, std::size_t> changes[] = {
      {"set 4,0,0 air", 1},
      {"set 4,0,0 air\nset -4,1,0 air", 0},
      {"set 4,0,0 air\nset 0,-1,3 air", 0},
      {"set 2,0,-3 2,2,3 default:cobble", 0},
  };
  Scenario game;
  for (const auto& [change, chests] : changes) {
    // Refills walls and inside, which removes the previous round's damage and chest.
    build_room(game);
    game.play(change);
    loot_of(game).furnish_rooms({Vector{}});
    EXPECT_EQ(chests_in(game, Area::around({}, 4)).size(), chests) << change;
  }
}

TEST(DungeonLoot, FillsChestsInTheDungeonsOfANewWorld) {
  Scenario game({.settings = {{"mg_name", "v7"}}});
  const Area underground{{-120, -160, -40}, {-40, -20, 40}};
  game.core().map.read_from_map(underground);
  const auto chests = chests_in(game, underground);
  // Without a chest the loop below would check nothing and pass.
  ASSERT_FALSE(chests.empty());
  for (const Vector chest : chests) {
    EXPECT_FALSE(game.core().map.get_meta(chest).get_inventory().is_empty("main")) << pos_to_string(chest);
  }
}

TEST(DungeonLoot, MeasuresEightRoomsOfAChunkAtMost) {
  Scenario game;
  // Ten centres are handed over, so measuring them all would cost 360 reads instead of 288.
  const std::vector<Vector> centres(10, Vector{0, 0, 0});
  // In open air each of the four searches reads its nine cells.
  EXPECT_EQ(map_uses(game, [&] { loot_of(game).furnish_rooms(centres); }).node_reads, 8 * 4 * 9);
}

}  // namespace
}  // namespace keldra
