#pragma once

#include <string>

#include "engine/appearance.h"
#include "engine/vector.h"
#include "runtime/text.h"

// What one player presses, sees and feels. Where a record is made of fields, setting it changes
// only the held ones.
namespace keldra {

struct PlayerControl {
  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;
  bool jump = false;
  bool sneak = false;
  bool LMB = false;
  bool RMB = false;

  KELDRA_RECORD(up, down, left, right, jump, sneak, LMB, RMB)
};

struct PhysicsOverride {
  Field<double> speed{};
  Field<double> jump{};
  Field<double> gravity{};

  KELDRA_RECORD(speed, jump, gravity)
};

/// The first frame in `x`, the last in `y`.
using FrameRange = Vector2;

/// What a player's own client plays for itself.
struct LocalAnimation {
  FrameRange stand{};
  FrameRange walk{};
  FrameRange mine{};
  FrameRange walk_mine{};
  double speed = 0;
};

/// In tenths of a node.
struct EyeOffset {
  Vector first_person{};
  Vector third_person{};
};

struct HudElement {
  Field<std::string> hud_elem_type{};
  Field<Vector2> position{};
  Field<std::string> text{};
  Field<std::string> text2{};
  Field<int> number{};
  Field<int> item{};
  Field<int> direction{};
  Field<Vector2> size{};
  Field<Vector2> offset{};

  KELDRA_RECORD(hud_elem_type, position, text, text2, number, item, direction, size, offset)
};

using HudId = int;

struct HudFlags {
  Field<bool> hotbar{};
  Field<bool> healthbar{};
  Field<bool> crosshair{};
  Field<bool> wielditem{};
  Field<bool> breathbar{};
  Field<bool> minimap{};
  Field<bool> minimap_radar{};

  KELDRA_RECORD(hotbar, healthbar, crosshair, wielditem, breathbar, minimap, minimap_radar)
};

struct CloudSpeed {
  double x = 0;
  double z = 0;

  KELDRA_RECORD(x, z)
};

struct Clouds {
  Field<double> density{};
  Field<double> thickness{};
  Field<CloudSpeed> speed{};

  KELDRA_RECORD(density, thickness, speed)
};

struct Sky {
  Field<Color> base_color{};
  Field<std::string> type{};
  Field<Strings> textures{};
  Field<bool> clouds{};

  KELDRA_RECORD(base_color, type, textures, clouds)
};

struct Shadows {
  double intensity = 0;

  KELDRA_RECORD(intensity)
};

struct Lighting {
  Shadows shadows{};

  KELDRA_RECORD(shadows)
};

}  // namespace keldra
