#pragma once

#include <optional>

#include "builtin/game/falling/carried_node.h"
#include "engine/item_def.h"

// How a falling entity is made to look like the node that it carries.
namespace keldra {

/// The size of the picture, relative to a node.
inline constexpr double falling_node_scale = 0.667;

/// The picture and the collision box.
ObjectProperties falling_node_properties(const NodeDef& def, const CarriedNode& carried);

/// Pitch, yaw and roll; nothing when the picture is not to be turned.
std::optional<Vector> falling_node_rotation(const NodeDef& def, int param2);

}  // namespace keldra
