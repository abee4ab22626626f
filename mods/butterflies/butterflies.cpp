/*
 * Registers a visible and a hidden creature for each row of a colour table, then one decoration
 * that places the visible forms near flowers on grass. The loop gathers the visible names as it
 * goes, so it has to finish before the decoration that uses the list is registered.
 */
#include "mods/butterflies/butterflies.h"

#include "mods/default/creatures.h"

namespace keldra::butterflies {
namespace {

constexpr Translator S = get_translator("butterflies");

// Inclusive: a butterfly shows at light 11 and not at 10.
constexpr int min_light = 11;

struct ButterflyRow {
  const char* color = "";
  const char* description = "";
};

// The colour becomes part of node and texture names: "red" gives butterflies:butterfly_red,
// butterflies:hidden_butterfly_red and butterflies_butterfly_red. Changing one therefore renames
// nodes that worlds may already contain.
constexpr ButterflyRow rows[] = {
    {.color = "white", .description = "White Butterfly"},
    {.color = "red", .description = "Red Butterfly"},
    {.color = "violet", .description = "Violet Butterfly"},
};

}  // namespace

void load(Core& core) {
  Names butterflies;
  for (const ButterflyRow& row : rows) {
    // Hidden names stay out of this list, so the decoration places visible butterflies only.
    const Name visible = butterflies.emplace_back(concat("butterflies:butterfly_", row.color));
    default_::register_creature(core, {.visible = visible,
                                       .hidden = Name(concat("butterflies:hidden_butterfly_", row.color)),
                                       .texture_stem = concat("butterflies_butterfly_", row.color),
                                       .animation_length = 3,
                                       .is_shown_at = [](int light) { return light >= min_light; },
                                       .visible_fields = {.description = S(row.description)}});
  }

  default_::register_creature_decoration(core, {.name = "butterflies:butterfly",
                                                .place_on = {"default:dirt_with_grass"},
                                                .fill_ratio = 0.005,
                                                .biomes = {"grassland", "deciduous_forest"},
                                                .y_min = 1,
                                                .spawn_by = {"group:flower"},
                                                .num_spawn_by = 1,
                                                .place_offset_y = 2,
                                                .decoration = butterflies});
}

}  // namespace keldra::butterflies
