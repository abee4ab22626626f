/*
 * Builds the definition of a plant-like node from its texts, picture and selection box, with
 * `Outline` turning sixteenths into that box.
 */
#include "mods/default/functions/upright_plant.h"

#include "mods/default/functions/sounds.h"

namespace keldra::default_ {

Box Outline::box() const {
  // `top` counts from the node's centre: the default 8 gives 0.5, and a `half_width` of 6 gives
  // 0.375.
  const double reach = half_width / 16.0;
  return {-reach, -0.5, -reach, reach, top / 16.0, reach};
}

NodeDef upright_plant(const std::string& description, const std::string& picture, const Box& box, Groups groups) {
  return {.description = description,
          .drawtype = DrawType::plantlike,
          .tiles = {picture},
          .inventory_image = picture,
          .wield_image = picture,
          .paramtype = ParamType::light,
          .sunlight_propagates = true,
          .walkable = false,
          .selection_box = fixed_box(box),
          .groups = std::move(groups),
          .sounds = node_sound_leaves_defaults()};
}

}  // namespace keldra::default_
