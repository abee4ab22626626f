/*
 * Registers the ground that players dig and walk on: dirts and their covers, permafrost, sands,
 * gravel, clay, snow and ice. Dirts and barren ground are tables of BlockRow passed to
 * register_block, while snow and ice start from block() and then change single fields of the
 * definition. Snow also acts on the dirts at run time, turning the grass beneath it into snowy
 * dirt, so the two names it uses have to match rows of the dirt table.
 */
#include "mods/default/nodes/kinds.h"
#include "mods/default/nodes/nodes.h"

namespace keldra::default_ {
namespace {

// Compared with and written to the map by the callback in snow(); must stay in step with the row
// names in register_dirts.
const Name dirt_with_grass = "default:dirt_with_grass";
const Name dirt_with_snow = "default:dirt_with_snow";

/// Top, bottom and sides of `ground` under a layer of `cover`.
Tiles cover_tiles(std::string_view cover, std::string_view ground) {
  // The ^ lays the cover's side texture over the ground, so one strip of grass or snow can serve
  // several grounds, as dry_grass does for dirt and dry_dirt.
  const std::string side = concat(texture_of(ground), "^", texture_of(cover, "_side"));
  // The last tile also serves the faces after it, so three entries dress all six faces. The side
  // must not repeat vertically, because the cover's edge belongs only at its top.
  return {texture_of(cover), texture_of(ground), TileDef{.name = side, .tileable_vertical = false}};
}

// Passes just a footstep and leaves the other sounds to the dirt defaults.
NodeSounds covered_dirt_sounds(const char* footstep, double gain) {
  return node_sound_dirt_defaults({.footstep = SoundEntry{footstep, gain}});
}

NodeSounds soft_grass_sounds() { return covered_dirt_sounds("default_grass_footstep", 0.25); }

void register_dirts(Core& core) {
  const Groups soil = {{"crumbly", 3}, {"soil", 1}};
  // with() leaves the const `soil` unchanged and yields a separate set, so plain dirt does not
  // gain the spreading group. The footsteps variant and dry_dirt_with_dry_grass are built from
  // `soil` and stay out of that group too.
  const Groups spreading = soil.with({{"spreading_dirt_type", 1}});
  const NodeSounds rustling = covered_dirt_sounds("default_grass_footstep", 0.4);
  // Ordinary grass tiles with only the top replaced, so bottom and sides match dirt_with_grass.
  Tiles trodden = cover_tiles("grass", "dirt");
  trodden.front() = "default_grass.png^default_footprint.png";

  // Covered rows name their bare ground as the drop, so digging loses the cover:
  // dry_dirt_with_dry_grass gives dry_dirt and the other covered rows give dirt.
  const BlockRow dirts[] = {
      {.name = "dirt", .description = "Dirt", .groups = soil, .sounds = node_sound_dirt_defaults()},
      {.name = "dirt_with_grass",
       .description = "Dirt with Grass",
       .groups = spreading,
       .drop = "default:dirt",
       .sounds = soft_grass_sounds(),
       .tiles = cover_tiles("grass", "dirt")},
      {.name = "dirt_with_grass_footsteps",
       .description = "Dirt with Grass and Footsteps",
       .groups = soil.with({{"not_in_creative_inventory", 1}}),
       .drop = "default:dirt",
       .sounds = soft_grass_sounds(),
       .tiles = trodden},
      {.name = "dirt_with_dry_grass",
       .description = "Dirt with Savanna Grass",
       .groups = spreading,
       .drop = "default:dirt",
       .sounds = rustling,
       .tiles = cover_tiles("dry_grass", "dirt")},
      {.name = "dirt_with_snow",
       .description = "Dirt with Snow",
       .groups = spreading.with({{"snowy", 1}}),
       .drop = "default:dirt",
       .sounds = covered_dirt_sounds("default_snow_footstep", 0.2),
       .tiles = cover_tiles("snow", "dirt")},
      {.name = "dirt_with_rainforest_litter",
       .description = "Dirt with Rainforest Litter",
       .groups = spreading,
       .drop = "default:dirt",
       .sounds = rustling,
       .tiles = cover_tiles("rainforest_litter", "dirt")},
      {.name = "dirt_with_coniferous_litter",
       .description = "Dirt with Coniferous Litter",
       .groups = spreading,
       .drop = "default:dirt",
       .sounds = rustling,
       .tiles = cover_tiles("coniferous_litter", "dirt")},
      {.name = "dry_dirt", .description = "Savanna Dirt", .groups = soil, .sounds = node_sound_dirt_defaults()},
      {.name = "dry_dirt_with_dry_grass",
       .description = "Savanna Dirt with Savanna Grass",
       .groups = soil,
       .drop = "default:dry_dirt",
       .sounds = rustling,
       .tiles = cover_tiles("dry_grass", "dry_dirt")},
  };
  for (const BlockRow& row : dirts) register_block(core, row);
}

void register_barren_ground(Core& core) {
  const Groups frozen = {{"cracky", 3}};
  const Groups sand = {{"crumbly", 3}, {"falling_node", 1}, {"sand", 1}};
  Tiles stony = cover_tiles("stones", "permafrost");
  // Keeps the side's texture but not the tileable_vertical setting that cover_tiles gave it.
  // std::string takes its own copy of the name before the tile it comes from is overwritten.
  stony.back() = std::string(stony.back().texture());

  // Gravel passes flint with a rarity of 16 and gravel itself as the other drop. The number after
  // clay_lump is a count, so one clay node gives four lumps.
  const BlockRow grounds[] = {
      {.name = "permafrost", .description = "Permafrost", .groups = frozen, .sounds = node_sound_dirt_defaults()},
      {.name = "permafrost_with_stones",
       .description = "Permafrost with Stones",
       .groups = frozen,
       .sounds = node_sound_gravel_defaults(),
       .tiles = stony},
      {.name = "permafrost_with_moss",
       .description = "Permafrost with Moss",
       .groups = frozen,
       .sounds = soft_grass_sounds(),
       .tiles = cover_tiles("moss", "permafrost")},
      {.name = "sand", .description = "Sand", .groups = sand, .sounds = node_sound_sand_defaults()},
      {.name = "desert_sand", .description = "Desert Sand", .groups = sand, .sounds = node_sound_sand_defaults()},
      {.name = "silver_sand", .description = "Silver Sand", .groups = sand, .sounds = node_sound_sand_defaults()},
      {.name = "gravel",
       .description = "Gravel",
       .groups = {{"crumbly", 2}, {"falling_node", 1}},
       .drop = rarely("default:flint", 16, "default:gravel"),
       .sounds = node_sound_gravel_defaults()},
      {.name = "clay",
       .description = "Clay",
       .groups = {{"crumbly", 3}},
       .drop = "default:clay_lump 4",
       .sounds = node_sound_dirt_defaults()},
  };
  for (const BlockRow& row : grounds) register_block(core, row);
}

// Base shared by the thin layer and the full block: both take the name "snow" for block(), the
// same sounds and the same effect on the grass below.
NodeDef snow(Core& core, const char* description, const Groups& groups) {
  NodeDef def =
      block({.name = "snow", .description = description, .groups = groups, .sounds = node_sound_snow_defaults()});
  // Runs whenever such a node is set, whether by a player or by code. Only dirt_with_grass is
  // converted; other covers stay as they are, and ground that is already snowy no longer matches.
  // The lambda keeps a reference to core, which must outlive the node.
  def.on_construct = [&core](Vector pos) {
    if (core.map.get_node(pos.below()).name == dirt_with_grass) core.map.set_node(pos.below(), {dirt_with_snow});
  };
  return def;
}

void register_snow(Core& core) {
  NodeDef layer = snow(core, "Snow", {{"crumbly", 3}, {"falling_node", 1}, {"snowy", 1}});
  // Replaces the listed fields and keeps the rest, including on_construct. The visible layer is a
  // quarter of a node high, from -0.5 to -0.25, but the collision box ends at -6/16, an eighth
  // high, so feet sink an eighth into the snow. Being buildable_to and floodable, the layer gives
  // way to a placed node or a liquid.
  layer.override_with({.drawtype = DrawType::nodebox,
                       .inventory_image = "default_snowball.png",
                       .wield_image = "default_snowball.png",
                       .paramtype = ParamType::light,
                       .buildable_to = true,
                       .floodable = true,
                       .node_box = fixed_box({-0.5, -0.5, -0.5, 0.5, -0.25, 0.5}),
                       .collision_box = fixed_box({-0.5, -0.5, -0.5, 0.5, -6.0 / 16, 0.5})});
  core.register_node("default:snow", std::move(layer));
  // Unlike the layer, the block does not fall and it belongs to cools_lava.
  core.register_node("default:snowblock", snow(core, "Snow Block", {{"crumbly", 3}, {"cools_lava", 1}, {"snowy", 1}}));
}

/// Caves are carved through the ice under the ice sheet, but must not cut into seas and rivers.
void register_ice(Core& core) {
  NodeDef ice = block({.name = "ice",
                       .description = "Ice",
                       .groups = {{"cracky", 3}, {"cools_lava", 1}, {"slippery", 3}},
                       .make = Make::built,
                       .sounds = node_sound_ice_defaults()});
  ice.paramtype = ParamType::light;
  // Passed as a copy, because the same definition is altered below to make the cave variant.
  core.register_node("default:ice", ice);

  ice.description = S("Cave Ice");
  // The flag by which map generation decides whether caves may cut through a node.
  ice.is_ground_content = true;
  ice.groups.edit().set("not_in_creative_inventory", 1);
  // Digging cave ice yields ordinary ice, so the variant does not reach an inventory that way; the
  // group above hides it from the creative one.
  ice.drop = "default:ice";
  core.register_node("default:cave_ice", std::move(ice));
}

}  // namespace

void register_soft_nodes(Core& core) {
  register_dirts(core);
  register_barren_ground(core);
  register_snow(core);
  register_ice(core);
}

}  // namespace keldra::default_
