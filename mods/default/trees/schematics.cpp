/*
 * Places ready-made plants from schematic files. Every grow function fills in a `Planting` and
 * hands it to `plant`, which turns the position of the sapling into the position of the file's
 * lowest corner. Only the two pines that depend on `either` vary in their file; the other plants
 * use one file each.
 */
#include "mods/default/trees/schematics.h"

namespace keldra::default_ {
namespace {

constexpr SchematicRotation any_way = SchematicRotation::random;

struct Planting {
  // A bare file name; `schematic_path` adds the directory.
  const char* file = "";
  /// The file's lowest corner, seen from the sapling.
  Vector corner{};
  // Plants that leave this out stand the same way each time.
  SchematicRotation rotation = SchematicRotation::none;
};

void plant(Core& core, Vector pos, const Planting& planting) {
  // With a sapling at (10, 5, 10) and a corner of {-3, -1, -3}, the file starts at (7, 4, 7). A
  // file whose size changes needs a new corner, or the plant will stand beside its sapling.
  core.mapgen.place_schematic(pos + planting.corner, schematic_path(core, planting.file), planting.rotation);
}

const char* either(Core& core, const char* tall, const char* small) {
  // One draw for each call, and a fraction of exactly 0.5 picks the small one.
  return core.random.fraction() > 0.5 ? tall : small;
}

}  // namespace

std::filesystem::path schematic_path(const Core& core, std::string_view file) {
  // `value()` needs the mod "default" to have a path, so this is for use once that mod is known.
  return core.mods.get_modpath("default").value() / "schematics" / file;
}

void grow_new_apple_tree(Core& core, Vector pos) {
  plant(core, pos, {.file = "apple_tree_from_sapling.kqs", .corner = {-3, -1, -3}, .rotation = any_way});
}

void grow_new_jungle_tree(Core& core, Vector pos) {
  plant(core, pos, {.file = "jungle_tree_from_sapling.kqs", .corner = {-2, -1, -2}, .rotation = any_way});
}

void grow_new_emergent_jungle_tree(Core& core, Vector pos) {
  // Reaches five nodes below the sapling, where the other trees start one below.
  plant(core, pos, {.file = "emergent_jungle_tree_from_sapling.kqs", .corner = {-3, -5, -3}, .rotation = any_way});
}

void grow_new_pine_tree(Core& core, Vector pos) {
  const char* file = either(core, "pine_tree_from_sapling.kqs", "small_pine_tree_from_sapling.kqs");
  // Unlike its snowy counterpart, this pine is not turned.
  plant(core, pos, {.file = file, .corner = {-2, -1, -2}});
}

void grow_new_snowy_pine_tree(Core& core, Vector pos) {
  const char* file = either(core, "snowy_pine_tree_from_sapling.kqs", "snowy_small_pine_tree_from_sapling.kqs");
  plant(core, pos, {.file = file, .corner = {-2, -1, -2}, .rotation = any_way});
}

void grow_new_acacia_tree(Core& core, Vector pos) {
  plant(core, pos, {.file = "acacia_tree_from_sapling.kqs", .corner = {-4, -1, -4}, .rotation = any_way});
}

void grow_new_aspen_tree(Core& core, Vector pos) {
  plant(core, pos, {.file = "aspen_tree_from_sapling.kqs", .corner = {-2, -1, -2}});
}

void grow_bush(Core& core, Vector pos) { plant(core, pos, {.file = "bush.kqs", .corner = {-1, -1, -1}}); }

void grow_blueberry_bush(Core& core, Vector pos) {
  // Starts at the sapling's own level and leaves the ground alone, while the other bushes begin
  // one node lower.
  plant(core, pos, {.file = "blueberry_bush.kqs", .corner = {-1, 0, -1}});
}

void grow_acacia_bush(Core& core, Vector pos) { plant(core, pos, {.file = "acacia_bush.kqs", .corner = {-1, -1, -1}}); }

void grow_pine_bush(Core& core, Vector pos) { plant(core, pos, {.file = "pine_bush.kqs", .corner = {-1, -1, -1}}); }

void grow_large_cactus(Core& core, Vector pos) {
  plant(core, pos, {.file = "large_cactus.kqs", .corner = {-2, -1, -2}, .rotation = any_way});
}

}  // namespace keldra::default_
