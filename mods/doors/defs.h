#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/item_def.h"

// What other mods say to get a door, a trapdoor or a fence gate.
namespace keldra::doors {

/// The lock and the noises of a door or a trapdoor.
struct Fittings {
  /// It belongs to its placer, opens for keys and withstands explosions.
  Field<bool> protected_{};
  std::string sound_open = "doors_door_open";
  std::string sound_close = "doors_door_close";
  double gain_open = 0.3;
  double gain_close = 0.3;

  KELDRA_RECORD(protected_, sound_open, sound_close, gain_open, gain_close)
};

struct DoorDef {
  /// What the four door nodes start from. Its `inventory_image` goes to the item alone, and an
  /// `on_rightclick` stands in place of the toggle.
  NodeDef node{};
  Fittings fittings{};
  std::vector<Names> recipe{};
  /// The older name of `protected_`, which only `register_door` reads.
  bool only_placer_can_open = false;
};

/// The looks of a trapdoor.
struct Hatch {
  std::string tile_front{};
  std::string tile_side{};
  /// Used only when both are given.
  Field<NodeBox> nodebox_closed{};
  Field<NodeBox> nodebox_opened{};

  KELDRA_RECORD(tile_front, tile_side, nodebox_closed, nodebox_opened)
};

struct TrapdoorDef {
  /// What the closed and the open node start from.
  NodeDef node{};
  Fittings fittings{};
  Hatch hatch{};
};

struct FenceGateDef {
  std::string description{};
  Tile texture = "";
  Name material{};
  Groups groups{};
  /// Wood when not given.
  Field<NodeSounds> sounds{};
};

/// What each of a door's four nodes knows of the door.
struct DoorField {
  struct Door {
    Name name{};
    /// Of closing, then of opening.
    std::array<std::string, 2> sounds{};
    std::array<double, 2> gains{};

    KELDRA_RECORD(name, sounds, gains)
  };

  Door door{};

  KELDRA_RECORD(door)
};

/// `tile` with its back faces culled, unless it says otherwise.
inline Tile culled(const Tile& tile) {
  TileDef def = tile;
  def.backface_culling = def.backface_culling.value_or(true);
  return def;
}

}  // namespace keldra::doors
