#pragma once

#include <array>

#include "builtin/game/core.h"

// A door is a node with a hidden one above it. Its metadata "state", not its name, decides what a
// toggle does: a door that was converted from the older format may have another name until then.
namespace keldra::doors {

inline constexpr int open_bit = 1;
inline constexpr int right_hinge_bit = 2;

inline constexpr int facings = 4;

/// The node that shows one state.
struct DoorForm {
  const char* suffix = "";
  /// Whether it has the model "door_b.b3d", whose hinge is at the other edge than that of "door_a.b3d".
  bool mirrored = false;
  /// The quarter turns with which a toggle arrives here.
  int turn = 0;
};

/// By state.
inline constexpr std::array<DoorForm, 4> transform = {{
    {.suffix = "_a", .mirrored = false, .turn = 3},
    {.suffix = "_c", .mirrored = true, .turn = 1},
    {.suffix = "_b", .mirrored = true, .turn = 1},
    {.suffix = "_d", .mirrored = false, .turn = 3},
}};

inline Name node_name(Name door, int state) { return Name(concat(door, transform[state].suffix)); }

void register_hidden_node(Core& core);

/// Gives the door node at `pos` its state, and the hidden node that keeps its upper half free.
void complete_door(Core& core, Vector pos, int facing, int state);

/// Removes the hidden node. A door that was written without one may have anything above it, even
/// somebody's locked trapdoor, and that stays.
void remove_upper_half(Core& core, Vector pos);

/// The load-time conversion of the doors of older worlds, which had two visible nodes.
LbmSpec older_door_conversion(Core& core, Name door);

}  // namespace keldra::doors
