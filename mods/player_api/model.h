#pragma once

#include <optional>

#include "engine/object_properties.h"
#include "runtime/text.h"

namespace keldra::player_api {

struct Animation {
  /// The first and the last frame.
  double x = 0;
  double y = 0;
  /// These two are the model's unless they are given.
  Field<double> eye_height{};
  Field<Box> collisionbox{};
  /// While it plays, the player's own client plays no animations of its own.
  bool override_local = false;
  /// Set at registration; equal for two animations of a model that have the same box and eye height.
  std::string _equals{};
};

struct PlayerModelDef {
  TextMap<Animation> animations{};
  /// Frames per second.
  std::optional<double> animation_speed{};
  Field<Strings> textures{};
  VisualSize visual_size{};
  Box collisionbox{-0.3, 0.0, -0.3, 0.3, 1.7, 0.3};
  double stepheight = 0.6;
  double eye_height = 1.47;
};

/// Fills in what the animations take from their model, and their classes.
void complete_animations(PlayerModelDef& model);

inline constexpr std::string_view character_model_name = "character.b3d";
PlayerModelDef character_model();

/// The upright sprite that stands in for a model that is not registered.
ObjectProperties fallback_appearance();

}  // namespace keldra::player_api
