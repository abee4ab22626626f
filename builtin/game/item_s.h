#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/item_def.h"

// Directions, and the colour part of `param2`.
namespace keldra {

/// The texture text of a cube drawn from three images; the sides show the top unless they are given.
std::string inventorycube(std::string_view top, std::optional<std::string_view> left = {},
                          std::optional<std::string_view> right = {});

/// The facing along the largest part of `dir`; only a horizontal one (0 to 3) unless `is6d`.
int dir_to_facedir(Vector dir, bool is6d = false);
/// Nothing for 24 to 31, modulo 32.
std::optional<Vector> facedir_to_dir(int facedir);

int dir_to_wallmounted(Vector dir);
/// Nothing for 6 and 7, modulo 8.
std::optional<Vector> wallmounted_to_dir(int wallmounted);

double dir_to_yaw(Vector dir);
Vector yaw_to_dir(double yaw);

constexpr bool is_facedir(ParamType2 type) { return type == ParamType2::facedir || type == ParamType2::colorfacedir; }
constexpr bool is_wallmounted(ParamType2 type) {
  return type == ParamType2::wallmounted || type == ParamType2::colorwallmounted;
}

/// The step of `param2` from one palette colour to the next; nothing for a type without colour.
std::optional<int> color_divisor(ParamType2 type);
inline bool is_colored_paramtype(ParamType2 type) { return color_divisor(type).has_value(); }
/// The colour part of `param2`; nothing for a type without colour.
std::optional<int> strip_param2_color(int param2, ParamType2 type);

}  // namespace keldra
