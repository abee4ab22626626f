/*
 * Registers wall nodes that join their neighbours, each with a crafting recipe. The constructor
 * feeds the table of stone kinds through register_, the same public method that other code can
 * call for walls of its own. The height of the collision box is read from the settings once, at
 * construction, and register_ uses it for each wall.
 */
#include "mods/walls/walls.h"

#include "mods/default/functions/fences.h"
#include "mods/default/functions/sounds.h"
#include "mods/default/recipes.h"

namespace keldra::walls {
namespace {

constexpr Translator S = get_translator("walls");

struct WallRow {
  const char* name = "";
  const char* description = "";
  /// The block in "default:", and the stem of its texture.
  const char* block = "";
};

constexpr WallRow wall_rows[] = {
    {.name = "walls:cobble", .description = "Cobblestone Wall", .block = "cobble"},
    {.name = "walls:mossycobble", .description = "Mossy Cobblestone Wall", .block = "mossycobble"},
    {.name = "walls:desertcobble", .description = "Desert Cobblestone Wall", .block = "desert_cobble"},
};

// Half the width of the post, in nodes, so the post is 1/2 wide. The drawn arms are narrower, at
// 3/8, and end 1/8 below its top, but the collision arms use the full width of the post.
constexpr double post = 1.0 / 4;

}  // namespace

Walls::Walls(Core& core) : core_(core), collision_top_(default_::fence_collision_top(core.settings)) {
  for (const WallRow& row : wall_rows) {
    register_(row.name, S(row.description), {concat("default_", row.block, ".png")},
              Name(concat("default:", row.block)), default_::node_sound_stone_defaults());
  }
}

void Walls::register_(std::string_view wall_name, const std::string& wall_desc, const Tiles& wall_texture_table,
                      Name wall_mat, const NodeSounds& wall_sounds) {
  core_.register_node(
      wall_name,
      {.description = wall_desc,
       .drawtype = DrawType::nodebox,
       .tiles = wall_texture_table,
       .paramtype = ParamType::light,
       .walkable = true,
       .is_ground_content = false,
       .node_box = default_::post_with_arms({.radius = post, .top = 0.5}, {.radius = 3.0 / 16, .top = 3.0 / 8}),
       .collision_box =
           default_::post_with_arms({.radius = post, .top = collision_top_}, {.radius = post, .top = collision_top_}),
       .connects_to = {"group:wall", "group:stone", "group:fence"},
       .groups = {{"cracky", 3}, {"wall", 1}, {"stone", 2}},
       .sounds = wall_sounds});
  // A leading ':' is part of the registration call and not of the item's name, so ":a:b" has to
  // become "a:b" before the recipe names its output.
  if (wall_name.starts_with(':')) wall_name.remove_prefix(1);
  core_.crafting.register_craft(
      ShapedRecipe{.output = {Name(wall_name), 6}, .recipe = default_::grid_of(wall_mat, {"...", "###", "###"})});
}

}  // namespace keldra::walls
