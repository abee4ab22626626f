/*
 * Turns materials into stair and slab nodes with their recipes. Each public registration call
 * picks one of the `Shape` constants, and `register_shape` combines it with the material into a
 * node, its crafting and, if the setting asks for it, an older upside-down form that a periodic
 * action replaces. Light and burn time are read from the source block at that moment, so the block
 * and its fuel recipe must be registered earlier.
 */
#include "mods/stairs/stairs.h"

#include "mods/default/recipes.h"
#include "mods/stairs/materials.h"
#include "mods/stairs/placement.h"

namespace keldra::stairs {

// All that sets one shape apart from another. `fuel_share` equals the volume of the boxes, so a
// change to one calls for a change to the other.
struct Shape {
  std::string_view prefix{};
  Name group{};
  Boxes boxes{};
  bool culls_back_faces = true;
  // Typed after `place_stair`, so any other placement function needs the same signature.
  decltype(&place_stair) place = place_stair;
  bool has_older_form = false;

  /// Blocks are "#" in the grid that makes `yield` of the shape.
  default_::GridDrawing grid{};
  int yield = 0;
  /// Shapes are "#" in the grid that gives `blocks_back`; there is none for the corners.
  default_::GridDrawing grid_back{};
  int blocks_back = 0;
  /// The part of the block's burn time.
  double fuel_share = 0;
};

namespace {

// Boxes list the lower corner and then the upper one, measured from the node's centre; the back is
// towards positive z.
constexpr Box lower_half{-0.5, -0.5, -0.5, 0.5, 0, 0.5};
constexpr Box upper_back{-0.5, 0, 0, 0.5, 0.5, 0.5};
constexpr Box upper_front_left{-0.5, 0, -0.5, 0, 0.5, 0};
constexpr Box upper_back_left{-0.5, 0, 0, 0, 0.5, 0.5};

// The recipes conserve material: 6 blocks make 8 stairs of 0.75 each, and 4 stairs give back 3
// blocks.
const Shape stair{.prefix = "stairs:stair_",
                  .group = "stair",
                  .boxes = {lower_half, upper_back},
                  .has_older_form = true,
                  .grid = {"..#", ".##", "###"},
                  .yield = 8,
                  .grid_back = {"##", "##"},
                  .blocks_back = 3,
                  .fuel_share = 0.75};

// Six blocks make 7 of these at 0.875 each, slightly more than went in, and there is no recipe
// back.
const Shape inner_stair{.prefix = "stairs:stair_inner_",
                        .group = "stair",
                        .boxes = {lower_half, upper_back, upper_front_left},
                        .grid = {".#.", "#.#", "###"},
                        .yield = 7,
                        .fuel_share = 0.875};

const Shape outer_stair{.prefix = "stairs:stair_outer_",
                        .group = "stair",
                        .boxes = {lower_half, upper_back_left},
                        .grid = {".#.", "###"},
                        .yield = 6,
                        .fuel_share = 0.625};

// Three blocks make 6 halves, and 2 slabs give back one block.
const Shape slab{.prefix = "stairs:slab_",
                 .group = "slab",
                 .boxes = lower_half,
                 .culls_back_faces = false,
                 .place = place_slab,
                 .has_older_form = true,
                 .grid = {"###"},
                 .yield = 6,
                 .grid_back = {"#", "#"},
                 .blocks_back = 1,
                 .fuel_share = 0.5};

/// Of an upside-down node of older worlds: the node that it becomes.
struct OlderForm {
  Name replace_name{};

  KELDRA_RECORD(replace_name)
};

Tiles tiles_of(const Shape& shape, const Material& material) {
  Tiles tiles;
  // Each tile is copied, as the same material serves several shapes. Values that a tile already
  // has are kept, and only the gaps are filled.
  for (TileDef tile : material.images) {
    if (shape.culls_back_faces) tile.backface_culling = tile.backface_culling.value_or(true);
    if (material.worldaligntex) tile.align_style = tile.align_style.value_or("world");
    tiles.emplace_back(std::move(tile));
  }
  return tiles;
}

// The node has the material's groups plus the shape's own, which is how "group:stair" or
// "group:slab" finds it. `std::ref` makes the placement callback refer to the core instead of
// copying it.
NodeDef shaped_node(Core& core, const Shape& shape, const Material& material, const std::string& description) {
  NodeDef def{
      .description = description,
      .drawtype = DrawType::nodebox,
      .tiles = tiles_of(shape, material),
      .paramtype = ParamType::light,
      .paramtype2 = ParamType2::facedir,
      .is_ground_content = false,
      .node_box = NodeBox{.type = NodeBoxType::fixed, .fixed = shape.boxes},
      .groups = material.groups.with({{shape.group, 1}}),
      .sounds = material.sounds,
      .on_place = std::bind_front(shape.place, std::ref(core)),
  };
  // Without these a stair made of a glowing or see-through block would be dark or opaque. A
  // material without a recipe item, or whose block is not registered, keeps the defaults.
  if (const NodeDef* block = material.recipeitem ? core.registered_nodes[*material.recipeitem] : nullptr) {
    def.light_source = block->light_source;
    def.use_texture_alpha = block->use_texture_alpha;
    def.sunlight_propagates = block->sunlight_propagates;
  }
  return def;
}

void register_recipes(Crafting& crafting, const Shape& shape, Name name, Name block) {
  crafting.register_craft(ShapedRecipe{.output = {name, shape.yield}, .recipe = default_::grid_of(block, shape.grid)});
  if (shape.blocks_back > 0) {
    crafting.register_craft(
        ShapedRecipe{.output = {block, shape.blocks_back}, .recipe = default_::grid_of(name, shape.grid_back)});
  }
  // A block that does not burn has a time of 0 and gets no fuel recipe. For one that burns 7
  // seconds, a stair gets floor(5.25) = 5 and a slab floor(3.5) = 3.
  if (const double burntime = crafting.get_craft_result(CraftMethod::fuel, 1, {block}).time; burntime > 0) {
    crafting.register_craft(FuelRecipe{.recipe = name, .burntime = std::floor(burntime * shape.fuel_share)});
  }
}

void replace_older_form(Core& core, Vector pos, Node node) {
  if (const auto* older = core.registered_nodes[node.name]->extras.find<OlderForm>()) {
    // The old node's name said that it hung, so its param2 holds an upright facing; 1 becomes 23
    // on the ordinary node.
    core.map.set_node(pos, {.name = older->replace_name, .param2 = upside_down(node.param2)});
  }
}

}  // namespace

Stairs::Stairs(Core& core) : core_(core), replace_older_(core.settings.get_bool("enable_stairs_replace_abm", false)) {
  core.register_alias("stairs:stair_pinewood", "stairs:stair_pine_wood");
  core.register_alias("stairs:slab_pinewood", "stairs:slab_pine_wood");
  if (replace_older_) {
    // A chance of 1 takes every matching node in active blocks at each run. The group covers old
    // stairs as well as slabs.
    core.register_abm({.label = "Slab replace",
                       .nodenames = {"group:slabs_replace"},
                       .interval = 16,
                       .chance = 1,
                       .action = std::bind_front(replace_older_form, std::ref(core))});
  }
  // Must follow the initialisation of `replace_older_`, which is consulted for each shape that is
  // registered.
  register_materials(*this);
}

void Stairs::register_stair(const Material& material, const std::string& description) {
  register_shape(stair, material, description);
}

void Stairs::register_slab(const Material& material, const std::string& description) {
  register_shape(slab, material, description);
}

void Stairs::register_stair_inner(const Material& material, const std::string& description,
                                  const std::optional<std::string>& full_description) {
  // Without a full text, "Ice Stair" becomes "Inner Ice Stair"; a given one is used unchanged.
  register_shape(inner_stair, material, full_description.value_or("Inner " + description));
}

void Stairs::register_stair_outer(const Material& material, const std::string& description,
                                  const std::optional<std::string>& full_description) {
  register_shape(outer_stair, material, full_description.value_or("Outer " + description));
}

void Stairs::register_stair_and_slab(const Material& material, const std::string& desc_stair,
                                     const std::string& desc_slab, const std::optional<std::string>& desc_stair_inner,
                                     const std::optional<std::string>& desc_stair_outer) {
  register_stair(material, desc_stair);
  register_stair_inner(material, desc_stair, desc_stair_inner);
  register_stair_outer(material, desc_stair, desc_stair_outer);
  register_slab(material, desc_slab);
}

void Stairs::register_shape(const Shape& shape, const Material& material, const std::string& description) {
  const Name name(concat(shape.prefix, material.subname));
  register_node(name, shaped_node(core_, shape, material, description));
  if (replace_older_ && shape.has_older_form) {
    // The suffix is joined without an underscore, as in "stairs:slab_woodupside_down". The extra
    // record carries the name that the replacement looks up.
    register_node(Name(concat(name, "upside_down")), {.groups = {{"slabs_replace", 1}}, .extras = {OlderForm{name}}});
  }
  // A material without a recipe item still gets its node, but can be neither crafted nor burnt by
  // these recipes.
  if (material.recipeitem) register_recipes(core_.crafting, shape, name, *material.recipeitem);
}

void Stairs::register_node(Name name, NodeDef def) {
  // A repeated name is reported and then registered all the same.
  if (core_.registered_nodes[name]) core_.log.warning("Overwriting stairs node: {}", name);
  // The leading colon lifts the rule that a node's name must begin with the name of the mod being
  // loaded, so other mods can add "stairs:" nodes.
  core_.register_node(concat(":", name), std::move(def));
}

}  // namespace keldra::stairs
