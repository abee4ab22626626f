/*
 * Declares the sound sets that node definitions put in their `.sounds` field, such as the leaves
 * of an upright plant or the stone of a furnace. Overrides are taken by value and default to none,
 * so a caller names just the entries that differ.
 */
#pragma once

#include "engine/appearance.h"

// How each material sounds. A set fills in the entries that `given` lacks.
namespace keldra::default_ {

NodeSounds node_sound_defaults(NodeSounds given = {});
NodeSounds node_sound_stone_defaults(NodeSounds given = {});
NodeSounds node_sound_dirt_defaults(NodeSounds given = {});
NodeSounds node_sound_sand_defaults(NodeSounds given = {});
NodeSounds node_sound_gravel_defaults(NodeSounds given = {});
NodeSounds node_sound_wood_defaults(NodeSounds given = {});
NodeSounds node_sound_leaves_defaults(NodeSounds given = {});
NodeSounds node_sound_glass_defaults(NodeSounds given = {});
NodeSounds node_sound_ice_defaults(NodeSounds given = {});
NodeSounds node_sound_metal_defaults(NodeSounds given = {});
NodeSounds node_sound_water_defaults(NodeSounds given = {});
NodeSounds node_sound_snow_defaults(NodeSounds given = {});

}  // namespace keldra::default_
