/*
 * Prepares player models for use: it completes their animations and supplies the built-in
 * character and the look used when a model is missing. Completion has to come before a model is
 * played, because players of animations compare the class names that it sets.
 */
#include "mods/player_api/model.h"

#include <algorithm>

namespace keldra::player_api {

void complete_animations(PlayerModelDef& model) {
  for (auto& [name, animation] : model.animations) {
    animation.eye_height = animation.eye_height.value_or(model.eye_height);
    animation.collisionbox = animation.collisionbox.value_or(model.collisionbox);
  }
  // A separate pass, because the search dereferences the box and eye height of other entries too,
  // and those must have been filled in first.
  for (auto& [name, animation] : model.animations) {
    const auto first_alike = std::ranges::find_if(model.animations, [&self = animation](const auto& entry) {
      return *entry.second.collisionbox == *self.collisionbox && *entry.second.eye_height == *self.eye_height;
    });
    // The search reaches the entry itself at the latest, so it always finds one. In the character
    // model "lay" and "sit" each form their own class, while the other four share one name.
    animation._equals = first_alike->first;
  }
}

PlayerModelDef character_model() {
  constexpr Box lying{-0.6, 0.0, -0.6, 0.6, 0.3, 0.6};
  constexpr Box sitting{-0.3, 0.0, -0.3, 0.3, 1.0, 0.3};
  return {
      .animations =
          {
              {"stand", {.x = 0, .y = 79}},
              {"lay", {.x = 162, .y = 166, .eye_height = 0.3, .collisionbox = lying, .override_local = true}},
              {"walk", {.x = 168, .y = 187}},
              {"mine", {.x = 189, .y = 198}},
              {"walk_mine", {.x = 200, .y = 219}},
              {"sit", {.x = 81, .y = 160, .eye_height = 0.8, .collisionbox = sitting, .override_local = true}},
          },
      .animation_speed = 30,
      .textures = Strings{"character.png"},
  };
}

ObjectProperties fallback_appearance() {
  return {
      .collisionbox = Box{-0.3, 0.0, -0.3, 0.3, 1.75, 0.3},
      .visual = "upright_sprite",
      .visual_size = VisualSize{.x = 1, .y = 2},
      .textures = Strings{"player.png", "player_back.png"},
      .stepheight = 0.6,
      .eye_height = 1.625,
  };
}

}  // namespace keldra::player_api
