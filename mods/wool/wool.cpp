/*
 * Registers one wool block for each entry of the dye table, with a recipe that recolours wool, and
 * two aliases for further colour names.
 */
#include "mods/wool/wool.h"

#include "mods/default/functions/sounds.h"
#include "mods/dye/dye.h"

namespace keldra::wool {
namespace {

constexpr Translator S = get_translator("wool");

void register_wool(Core& core, const dye::Colour& colour) {
  const Name name(concat("wool:", colour.name));
  core.register_node(
      name, {.description = S(concat(colour.description, " Wool")),
             .tiles = {concat("wool_", colour.name, ".png")},
             .is_ground_content = false,
             .groups = {{"snappy", 2}, {"choppy", 2}, {"oddly_breakable_by_hand", 3}, {"flammable", 3}, {"wool", 1}},
             .sounds = default_::node_sound_defaults()});
  // The dye must be in both groups, "dye" and the colour's own. Any wool will do as the other
  // input, whatever its present colour.
  core.crafting.register_craft(
      ShapelessRecipe{.output = name, .recipe = {Name(concat("group:dye,color_", colour.name)), "group:wool"}});
}

}  // namespace

void load(Core& core) {
  for (const dye::Colour& colour : dye::dyes) register_wool(core, colour);
  // These run after the loop, which is expected to have registered the blue and yellow blocks that
  // they point to.
  core.register_alias("wool:dark_blue", "wool:blue");
  core.register_alias("wool:gold", "wool:yellow");
}

}  // namespace keldra::wool
