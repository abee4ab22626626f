/*
 * Registers a craft item for each entry of `dyes`, then the recipes that yield dyes: from flowers,
 * coal, blueberries and pairs of other dyes. Recipes refer to items by name, so a colour in
 * `mixes` has to be spelled as in `dyes`; `dye_of` turns both into the same item name.
 */
#include "mods/dye/dye.h"

namespace keldra::dye {
namespace {

constexpr Translator S = get_translator("dye");

struct Mix {
  const char* one = "";
  const char* other = "";
  const char* result = "";
};

constexpr Mix mixes[] = {
    // As paints mix
    {"red", "blue", "violet"},
    {"yellow", "red", "orange"},
    {"yellow", "blue", "green"},
    {"yellow", "violet", "dark_grey"},
    {"blue", "orange", "dark_grey"},
    // As inks mix
    {"cyan", "yellow", "green"},
    {"cyan", "magenta", "blue"},
    {"yellow", "magenta", "red"},
    // Shades between
    {"red", "green", "brown"},
    {"magenta", "blue", "violet"},
    {"green", "blue", "cyan"},
    {"pink", "violet", "magenta"},
    // Darker
    {"white", "black", "grey"},
    {"grey", "black", "dark_grey"},
    {"green", "black", "dark_green"},
    {"orange", "black", "brown"},
    // Lighter
    {"white", "red", "pink"},
    {"white", "dark_grey", "grey"},
    {"white", "dark_green", "green"},
};

Name dye_of(std::string_view colour) { return Name(concat("dye:", colour)); }

void register_dye(Core& core, const Colour& colour) {
  const Name group(concat("color_", colour.name));
  core.register_craftitem(dye_of(colour.name), {.description = S(concat(colour.description, " Dye")),
                                                .inventory_image = concat("dye_", colour.name, ".png"),
                                                .groups = {{"dye", 1}, {group, 1}}});
  // The flower must be in both groups: one in `flower` and `color_red` gives four red dyes. The
  // dye itself also carries `color_red`, and the `flower` part keeps it out of this recipe.
  core.crafting.register_craft(
      ShapedRecipe{.output = {dye_of(colour.name), 4}, .recipe = {{Name(concat("group:flower,", group))}}});
}

}  // namespace

void load(Core& core) {
  for (const Colour& colour : dyes) register_dye(core, colour);
  core.crafting.register_craft(ShapedRecipe{.output = "dye:black 4", .recipe = {{"group:coal"}}});
  core.crafting.register_craft(ShapedRecipe{.output = "dye:violet 2", .recipe = {{"default:blueberries"}}});
  // Two dyes go in and two come out: red and blue give two violet. The recipe has no shape, so a
  // pair is listed in one order.
  for (const Mix& mix : mixes) {
    core.crafting.register_craft(
        ShapelessRecipe{.output = {dye_of(mix.result), 2}, .recipe = {dye_of(mix.one), dye_of(mix.other)}});
  }
}

}  // namespace keldra::dye
