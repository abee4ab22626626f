#pragma once

#include <string>
#include <string_view>

#include "mods/doors/doors.h"

// What doors and trapdoors do alike.
namespace keldra::doors {

inline constexpr std::string_view open_suffix = "_open";

/// `name`, in "doors:" unless it has a prefix.
Name full_name(std::string_view name);

void play_door_sound(Core& core, Vector pos, const std::string& sound, double gain);

/// Moves the owner from the metadata key of older doors to the current one.
void replace_old_owner_information(Core& core, Vector pos);

/// Whether `clicker` may work the door; an action without an actor always may.
bool may_toggle(Core& core, Vector pos, WorldObject clicker);

/// Makes the node at `pos` the placer's own.
void claim(Core& core, Vector pos, WorldObject placer, const std::string& description);

}  // namespace keldra::doors
