/*
 * Builds the sound sets of nodes in three layers: what the caller gives, then the sounds of the
 * material, then the general defaults. Each layer fills only the fields still unset, so the
 * earlier one wins and the order of the calls matters.
 */
#include "mods/default/functions/sounds.h"

namespace keldra::default_ {
namespace {

// For wood with nothing given, the material supplies `footstep`, `dig` and `dug`, and the general
// defaults add `place`. Had the general defaults come first, they would have taken the fields
// meant for the material.
NodeSounds of_material(NodeSounds given, const NodeSounds& material) {
  complete_fields(given, material);
  return node_sound_defaults(std::move(given));
}

}  // namespace

// Sets no `dig`, so that field stays unset for any material that does not name one either.
NodeSounds node_sound_defaults(NodeSounds given) {
  complete_fields(given, {.footstep = SoundEntry{"", 1.0},
                          .dug = SoundEntry{"default_dug_node", 0.25},
                          .place = SoundEntry{"default_place_node_hard", 1.0}});
  return given;
}

// Takes `place` from the general defaults and leaves `dig` unset. The same sound serves for steps
// and for the finished dig, five times as loud for the latter.
NodeSounds node_sound_stone_defaults(NodeSounds given) {
  return of_material(std::move(given), {.footstep = SoundEntry{"default_hard_footstep", 0.2},
                                        .dug = SoundEntry{"default_hard_footstep", 1.0}});
}

// Fills all four fields, so nothing is left for the general defaults.
NodeSounds node_sound_dirt_defaults(NodeSounds given) {
  return of_material(std::move(given), {.footstep = SoundEntry{"default_dirt_footstep", 0.25},
                                        .dig = SoundEntry{"default_dig_crumbly", 0.4},
                                        .dug = SoundEntry{"default_dirt_footstep", 1.0},
                                        .place = SoundEntry{"default_place_node", 1.0}});
}

// Leaves `dig` unset, as do leaves and water.
NodeSounds node_sound_sand_defaults(NodeSounds given) {
  return of_material(std::move(given), {.footstep = SoundEntry{"default_sand_footstep", 0.05},
                                        .dug = SoundEntry{"default_sand_footstep", 0.15},
                                        .place = SoundEntry{"default_place_node", 1.0}});
}

NodeSounds node_sound_gravel_defaults(NodeSounds given) {
  return of_material(std::move(given), {.footstep = SoundEntry{"default_gravel_footstep", 0.25},
                                        .dig = SoundEntry{"default_gravel_dig", 0.35},
                                        .dug = SoundEntry{"default_gravel_dug", 1.0},
                                        .place = SoundEntry{"default_place_node", 1.0}});
}

// `place` falls through to the general, hard sound, as it does for glass and ice.
NodeSounds node_sound_wood_defaults(NodeSounds given) {
  return of_material(std::move(given), {.footstep = SoundEntry{"default_wood_footstep", 0.15},
                                        .dig = SoundEntry{"default_dig_choppy", 0.4},
                                        .dug = SoundEntry{"default_wood_footstep", 1.0}});
}

// Uses the grass sounds, with the softer `place` in lieu of the general one.
NodeSounds node_sound_leaves_defaults(NodeSounds given) {
  return of_material(std::move(given), {.footstep = SoundEntry{"default_grass_footstep", 0.45},
                                        .dug = SoundEntry{"default_grass_footstep", 0.7},
                                        .place = SoundEntry{"default_place_node", 1.0}});
}

// Digging repeats the footstep louder, and only the finished dig sounds like breaking.
NodeSounds node_sound_glass_defaults(NodeSounds given) {
  return of_material(std::move(given), {.footstep = SoundEntry{"default_glass_footstep", 0.3},
                                        .dig = SoundEntry{"default_glass_footstep", 0.5},
                                        .dug = SoundEntry{"default_break_glass", 1.0}});
}

NodeSounds node_sound_ice_defaults(NodeSounds given) {
  return of_material(std::move(given), {.footstep = SoundEntry{"default_ice_footstep", 0.15},
                                        .dig = SoundEntry{"default_ice_dig", 0.5},
                                        .dug = SoundEntry{"default_ice_dug", 0.5}});
}

// The only material here with a `place` sound of its own kind; the others use one of the two
// shared ones.
NodeSounds node_sound_metal_defaults(NodeSounds given) {
  return of_material(std::move(given), {.footstep = SoundEntry{"default_metal_footstep", 0.2},
                                        .dig = SoundEntry{"default_dig_metal", 0.5},
                                        .dug = SoundEntry{"default_dug_metal", 0.5},
                                        .place = SoundEntry{"default_place_node_metal", 0.5}});
}

// Only steps are special: `dug` and `place` come from the general defaults.
NodeSounds node_sound_water_defaults(NodeSounds given) {
  return of_material(std::move(given), {.footstep = SoundEntry{"default_water_footstep", 0.2}});
}

// One sound serves for steps, digging and the finished dig, differing only in gain.
NodeSounds node_sound_snow_defaults(NodeSounds given) {
  return of_material(std::move(given), {.footstep = SoundEntry{"default_snow_footstep", 0.2},
                                        .dig = SoundEntry{"default_snow_footstep", 0.3},
                                        .dug = SoundEntry{"default_snow_footstep", 0.3},
                                        .place = SoundEntry{"default_place_node", 1.0}});
}

}  // namespace keldra::default_
