/*
 * Turns two small tables into the biomes and trees of the generator. Each region becomes three
 * biomes stacked by height, which share its heat and humidity, so that climate picks the region
 * and height the band. Trees refer to regions by name, and their shapes come from one text
 * template that is filled in for each row and parsed as a schematic.
 */
#include "headless/mapgen/v6_content.h"

#include <fmt/core.h>

namespace keldra::headless {
namespace {

constexpr int soil_depth = 3;

// The defaults describe a grassy region, and a row states what differs. The name goes to the land
// band alone.
struct RegionRow {
  const char* name = "";
  double heat = 0;
  double humidity = 0;
  /// The lowest height of its own surface node; below that lies the shore.
  int lowest_land = 1;
  Name top = "mapgen_dirt_with_grass";
  Name soil = "mapgen_dirt";
  Name shore = "mapgen_sand";
  Name stone{};
  Name dust{};
};

const RegionRow regions[] = {
    {.name = "meadow", .heat = 50, .humidity = 35, .lowest_land = 4},
    {.name = "forest", .heat = 50, .humidity = 65, .shore = "mapgen_dirt"},
    {.name = "jungle", .heat = 90, .humidity = 80},
    {.name = "desert",
     .heat = 95,
     .humidity = 20,
     .lowest_land = 4,
     .top = "mapgen_desert_sand",
     .soil = "mapgen_desert_sand",
     .stone = "mapgen_desert_stone"},
    {.name = "snow",
     .heat = 0,
     .humidity = 50,
     .lowest_land = 3,
     .top = "mapgen_dirt_with_snow",
     .shore = "mapgen_gravel",
     .dust = "mapgen_snow"},
};

// Common to the regions: the sea band ends one below, at -2.
constexpr int lowest_shore = -1;

struct TreeRow {
  const char* region = "";
  double density = 0;
  const char* trunk = "mapgen_tree";
  const char* leaves = "mapgen_leaves";
  // Rows without a fruit of their own repeat their leaves here, so the template's fruit symbol
  // just yields more leaves.
  const char* fruit = "mapgen_apple";
  /// Up to the crown.
  int stem = 3;
};

constexpr TreeRow trees[] = {
    {.region = "meadow", .density = 0.003},
    {.region = "forest", .density = 0.025},
    {.region = "jungle",
     .density = 0.04,
     .trunk = "mapgen_jungletree",
     .leaves = "mapgen_jungleleaves",
     .fruit = "mapgen_jungleleaves",
     .stem = 8},
    {.region = "snow",
     .density = 0.012,
     .trunk = "mapgen_pine_tree",
     .leaves = "mapgen_pine_needles",
     .fruit = "mapgen_pine_needles",
     .stem = 6},
};

// Must equal the layers that the template draws above the stem: one drawn twice and one drawn
// once. A stem of 3 thus gives a height of 6.
constexpr int crown_height = 3;
// The trunk is forced through what is in its way, while leaves fill air. It runs on through the
// two lower crown layers, so a stem of 3 has a trunk of 5. Apart from the named arguments the text
// may hold no braces, as fmt would read them as fields.
constexpr const char* tree_drawing = R"(
  size 5 {height} 5
  node T {trunk} force
  node L {leaves}
  node l {leaves} chance=0.6
  node f {fruit} chance=0.15
  layer {stem}
  .....
  .....
  ..T..
  .....
  .....
  layer 2
  .lll.
  lfLLl
  lLTLl
  lLLfl
  .lll.
  layer
  .....
  .lLl.
  .LLL.
  .lLl.
  .....
)";

}  // namespace

std::vector<BiomeDef> v6_regions() {
  std::vector<BiomeDef> biomes;
  for (const RegionRow& row : regions) {
    // Stone is passed on for bands with a floor above world_bottom, so the desert's own stone ends
    // with its shore at -1 and the sea gets the empty name.
    const auto add_band = [&](const char* name, Name top, Name soil, int y_min, int y_max) {
      biomes.push_back({.name = name,
                        .node_dust = row.dust,
                        .node_top = top,
                        .depth_top = 1,
                        .node_filler = soil,
                        .depth_filler = soil_depth,
                        .node_stone = y_min > world_bottom ? row.stone : Name(),
                        .y_min = y_min,
                        .y_max = y_max,
                        .heat_point = row.heat,
                        .humidity_point = row.humidity});
    };
    // The three bands meet without gap or overlap: for the meadow, land from 4 up, shore from -1
    // to 3, sea from -2 down.
    add_band(row.name, row.top, row.soil, row.lowest_land, world_top);
    add_band("shore", row.shore, row.shore, lowest_shore, row.lowest_land - 1);
    add_band("sea", "mapgen_sand", "mapgen_sand", world_bottom, lowest_shore - 1);
  }
  return biomes;
}

std::vector<NativeTree> v6_trees() {
  std::vector<NativeTree> natives;
  for (const TreeRow& row : trees) {
    const std::string drawing =
        fmt::format(tree_drawing, fmt::arg("height", row.stem + crown_height), fmt::arg("stem", row.stem),
                    fmt::arg("trunk", row.trunk), fmt::arg("leaves", row.leaves), fmt::arg("fruit", row.fruit));
    // Naming the region keeps trees off its shore and sea, which have other names. place_on holds
    // the top node of each region in the tree table, so a new row on other ground needs its node
    // added here.
    natives.push_back({.def = {.place_on = {"mapgen_dirt_with_grass", "mapgen_dirt_with_snow"},
                               .fill_ratio = row.density,
                               .biomes = {row.region},
                               .flags = {.place_center_x = true, .place_center_z = true},
                               .place_offset_y = 1,
                               .rotation = SchematicRotation::random},
                       .schematic = Schematic::parse(drawing)});
  }
  return natives;
}

}  // namespace keldra::headless
