/*
 * Prepares the core for the map generator in use. load_mapgen first gives the generators' nodes
 * their aliases, then empties the registries of biomes, ores and decorations, and last fills them
 * with one of two sets, chosen by the generator's name. The sets come from the registering
 * functions declared in the header.
 */
#include "mods/default/mapgen/mapgen.h"

namespace keldra::default_ {
namespace {

/// Each has the alias "mapgen_" and its own name. All but the first three serve "v6" alone.
constexpr std::string_view generator_nodes[] = {"default:stone",
                                                "default:water_source",
                                                "default:river_water_source",
                                                "default:lava_source",
                                                "default:dirt",
                                                "default:dirt_with_grass",
                                                "default:sand",
                                                "default:gravel",
                                                "default:desert_stone",
                                                "default:desert_sand",
                                                "default:dirt_with_snow",
                                                "default:snowblock",
                                                "default:snow",
                                                "default:ice",
                                                "default:tree",
                                                "default:leaves",
                                                "default:apple",
                                                "default:jungletree",
                                                "default:jungleleaves",
                                                "default:junglegrass",
                                                "default:pine_tree",
                                                "default:pine_needles",
                                                "default:cobble",
                                                "stairs:stair_cobble",
                                                "default:mossycobble",
                                                "stairs:stair_desert_stone"};

}  // namespace

void load_mapgen(Core& core) {
  // The own name is what follows the colon: "stairs:stair_cobble" has it at index 6, so substr(7)
  // gives "stair_cobble" and the alias "mapgen_stair_cobble". Without a colon, npos + 1 wraps to 0
  // and the whole text would be used.
  for (const std::string_view node : generator_nodes) {
    core.register_alias(Name(concat("mapgen_", node.substr(node.find(':') + 1))), Name(node));
  }

  // Clearing has to precede the registrations below, which it would otherwise wipe out. It also
  // drops whatever was registered before this call.
  core.clear_registered_biomes();
  core.clear_registered_ores();
  core.clear_registered_decorations();

  // Every name other than exactly "v6" takes the branch with biomes.
  if (core.mapgen.get_mapgen_setting("mg_name") == "v6") {
    register_mgv6_ores(core);
    register_mgv6_decorations(core);
  } else {
    register_biomes(core);
    register_ores(core);
    register_decorations(core);
  }
}

}  // namespace keldra::default_
