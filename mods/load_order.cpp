/*
 * Holds the table of the game's mods: for each its name, the names of the mods it needs, and a
 * function that sets it up on a BaseGame. Some mods are objects made through game.make, others are
 * plain load functions that get the core. What a mod uses of another is fetched inside its
 * function, with game.get for a mod listed in its needs and game.partner for one that is not. Rows
 * stand after the mods they need and after their partners.
 */
#include "mods/load_order.h"

#include "mods/base_game.h"
#include "mods/beds/beds.h"
#include "mods/binoculars/binoculars.h"
#include "mods/boats/boats.h"
#include "mods/bones/bones.h"
#include "mods/bucket/bucket.h"
#include "mods/butterflies/butterflies.h"
#include "mods/carts/carts.h"
#include "mods/creative/creative.h"
#include "mods/default/default.h"
#include "mods/doors/doors.h"
#include "mods/dungeon_loot/dungeon_loot.h"
#include "mods/dye/dye.h"
#include "mods/env_sounds/env_sounds.h"
#include "mods/farming/farming.h"
#include "mods/fire/fire.h"
#include "mods/fireflies/fireflies.h"
#include "mods/flowers/flowers.h"
#include "mods/game_commands/game_commands.h"
#include "mods/keys/keys.h"
#include "mods/kqg_craftguide/kqg_craftguide.h"
#include "mods/map/map.h"
#include "mods/player_api/player_api.h"
#include "mods/screwdriver/screwdriver.h"
#include "mods/sethome/sethome.h"
#include "mods/sfinv/sfinv.h"
#include "mods/snowdrift/snowdrift.h"
#include "mods/spawn/spawn.h"
#include "mods/stairs/stairs.h"
#include "mods/tnt/tnt.h"
#include "mods/vessels/vessels.h"
#include "mods/walls/walls.h"
#include "mods/weather/weather.h"
#include "mods/wool/wool.h"
#include "mods/xpanes/xpanes.h"

namespace keldra {

// To add a mod, include its header and put its row below each mod that it needs or takes as a
// partner. For example, farming comes after default and stairs, which it needs, and after
// dungeon_loot, its partner. The name must be spelled as other rows write it in their needs.
std::span<const ModRow> load_order() {
  // Static, because the returned span only points at the rows; an array local to the call would be
  // gone by the time the caller reads it. The functions capture nothing and take all they use from
  // the game they are given, so the one table can serve more than one BaseGame.
  static const ModRow rows[] = {
      {.name = "player_api", .load = [](BaseGame& game) { game.make<player_api::PlayerApi>(); }},

      {.name = "default",
       .load = [](BaseGame& game) { game.make<default_::Default>(game.partner<player_api::PlayerApi>()); }},

      {.name = "sfinv", .load = [](BaseGame& game) { game.make<sfinv::Sfinv>(); }},

      {.name = "creative",
       .needs = {"sfinv"},
       .load = [](BaseGame& game) { game.make<creative::Creative>(game.get<sfinv::Sfinv>()); }},

      {.name = "kqg_craftguide",
       .needs = {"sfinv"},
       .load = [](BaseGame& game) { game.make<kqg_craftguide::CraftGuide>(game.get<sfinv::Sfinv>()); }},

      {.name = "dungeon_loot",
       .needs = {"default"},
       .load = [](BaseGame& game) { game.make<dungeon_loot::DungeonLoot>(); }},

      {.name = "stairs", .needs = {"default"}, .load = [](BaseGame& game) { game.make<stairs::Stairs>(); }},

      {.name = "walls", .needs = {"default"}, .load = [](BaseGame& game) { game.make<walls::Walls>(); }},

      {.name = "doors", .needs = {"default"}, .load = [](BaseGame& game) { game.make<doors::Doors>(); }},

      {.name = "xpanes",
       .needs = {"default"},
       .load = [](BaseGame& game) { game.make<xpanes::Xpanes>(game.partner<doors::Doors>()); }},

      {.name = "keys", .needs = {"default"}, .load = [](BaseGame& game) { keys::load(game.core); }},

      {.name = "screwdriver",
       .needs = {"default"},
       .load = [](BaseGame& game) { game.make<screwdriver::Screwdriver>(); }},

      {.name = "dye", .needs = {"default"}, .load = [](BaseGame& game) { dye::load(game.core); }},

      {.name = "wool", .needs = {"default", "dye"}, .load = [](BaseGame& game) { wool::load(game.core); }},

      {.name = "vessels",
       .needs = {"default"},
       .load =
           [](BaseGame& game) {
             // Default is fetched with get, so it must be listed in needs. The loot mod is left
             // out of needs and so is asked for as a partner; its row stands further up, which
             // gives it the chance to be set up first.
             vessels::load(game.core, game.get<default_::Default>(), game.partner<dungeon_loot::DungeonLoot>());
           }},

      {.name = "flowers", .needs = {"default"}, .load = [](BaseGame& game) { game.make<flowers::Flowers>(); }},

      {.name = "farming",
       .needs = {"default", "stairs"},
       .load =
           [](BaseGame& game) {
             // The core is not passed here, nor in the other calls of game.make, because make
             // supplies it: CraftGuide takes a core and an Sfinv, yet its row passes only the
             // Sfinv.
             game.make<farming::Farming>(game.get<default_::Default>(), game.get<stairs::Stairs>(),
                                         game.partner<dungeon_loot::DungeonLoot>());
           }},

      {.name = "fire", .needs = {"default"}, .load = [](BaseGame& game) { game.make<fire::Fire>(); }},

      {.name = "bucket",
       .needs = {"default"},
       .load = [](BaseGame& game) { game.make<bucket::Bucket>(game.partner<dungeon_loot::DungeonLoot>()); }},

      {.name = "boats",
       .needs = {"default", "player_api"},
       .load = [](BaseGame& game) { boats::load(game.core, game.get<player_api::PlayerApi>()); }},

      {.name = "carts",
       .needs = {"default", "player_api"},
       .load =
           [](BaseGame& game) {
             // Needs may name more than the function fetches: this row lists default but takes no
             // object from it, just as tnt lists fire. Such a name still belongs there, so do not
             // trim needs to match the arguments.
             game.make<carts::Carts>(game.get<player_api::PlayerApi>(), game.partner<dungeon_loot::DungeonLoot>());
           }},

      {.name = "tnt",
       .needs = {"default", "fire"},
       .load = [](BaseGame& game) { game.make<tnt::Tnt>(game.get<default_::Default>()); }},

      {.name = "beds",
       .needs = {"player_api", "default"},
       .load = [](BaseGame& game) { game.make<beds::Beds>(game.get<player_api::PlayerApi>()); }},

      {.name = "bones", .needs = {"default"}, .load = [](BaseGame& game) { game.make<bones::Bones>(); }},

      {.name = "spawn",
       .needs = {"default"},
       .load = [](BaseGame& game) { game.make<spawn::Spawn>(game.partner<beds::Beds>()); }},

      {.name = "sethome", .load = [](BaseGame& game) { game.make<sethome::Sethome>(); }},

      {.name = "game_commands", .load = [](BaseGame& game) { game_commands::load(game.core); }},

      {.name = "binoculars", .needs = {"default"}, .load = [](BaseGame& game) { game.make<binoculars::Binoculars>(); }},

      {.name = "map", .needs = {"default"}, .load = [](BaseGame& game) { game.make<map::MappingKit>(); }},

      {.name = "weather", .load = [](BaseGame& game) { game.make<weather::Weather>(); }},

      {.name = "snowdrift", .load = [](BaseGame& game) { game.make<snowdrift::Snowdrift>(); }},

      {.name = "env_sounds", .needs = {"default"}, .load = [](BaseGame& game) { env_sounds::load(game.core); }},

      {.name = "butterflies", .needs = {"default"}, .load = [](BaseGame& game) { butterflies::load(game.core); }},

      {.name = "fireflies",
       .needs = {"default", "vessels"},
       .load = [](BaseGame& game) { fireflies::load(game.core); }},

  };
  // The span takes its length from the array, so a new row needs no count to be changed.
  return rows;
}

}  // namespace keldra
