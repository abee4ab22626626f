#pragma once

#include <string>

#include "engine/appearance.h"
#include "engine/vector.h"
#include "runtime/text.h"

namespace keldra {

/// How far an object's picture is scaled; flat pictures give no z.
struct VisualSize {
  double x = 1;
  double y = 1;
  std::optional<double> z{};

  KELDRA_RECORD(x, y, z)
};

/// Given to an object, only the held fields change; read from one, the engine's defaults are filled in.
struct ObjectProperties {
  Field<int> hp_max{};
  Field<int> breath_max{};
  Field<bool> physical{};
  Field<bool> collide_with_objects{};
  Field<Box> collisionbox{};
  Field<Box> selectionbox{};
  Field<bool> pointable{};
  Field<std::string> visual{};
  Field<std::string> mesh{};
  Field<VisualSize> visual_size{};
  Field<Strings> textures{};
  Field<std::string> wield_item{};
  Field<bool> is_visible{};
  Field<double> automatic_rotate{};
  Field<int> glow{};
  Field<double> stepheight{};
  Field<double> eye_height{};
  Field<double> zoom_fov{};

  KELDRA_RECORD(hp_max, breath_max, physical, collide_with_objects, collisionbox, selectionbox, pointable, visual, mesh,
                visual_size, textures, wield_item, is_visible, automatic_rotate, glow, stepheight, eye_height, zoom_fov)
};

}  // namespace keldra
