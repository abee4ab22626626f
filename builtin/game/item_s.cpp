/*
 * Converts between direction vectors, yaw angles and the direction numbers held in `param2`, and
 * isolates the colour part of `param2`. Vectors are first reduced to one of four horizontal
 * facings, which index small tables for the vertical and wall cases. The way back wraps the number
 * and looks it up in a table of vectors.
 */
#include "builtin/game/item_s.h"

#include <array>
#include <cmath>

namespace keldra {
namespace {

constexpr Vector up{0, 1, 0};
constexpr Vector down{0, -1, 0};
constexpr Vector east{1, 0, 0};
constexpr Vector west{-1, 0, 0};
constexpr Vector north{0, 0, 1};
constexpr Vector south{0, 0, -1};

constexpr std::array facedir_directions = {
    north, east, south, west,  //
    down,  east, up,    west,  //
    up,    east, down,  west,  //
    north, down, south, up,    //
    north, up,   south, down,  //
    north, west, south, east,
};
constexpr std::array wallmounted_directions = {up, down, east, west, north, south};

// By horizontal facing
constexpr std::array facedirs_pointing_down = {4, 13, 10, 19};
// The two facedir tables must point at matching slots of `facedir_directions`: 17, for example, is
// the second entry of its fifth row, which is `up`.
constexpr std::array facedirs_pointing_up = {8, 17, 6, 15};
constexpr std::array walls = {4, 2, 5, 3};

bool is_mostly_vertical(Vector dir) { return std::abs(dir.y) > std::max(std::abs(dir.x), std::abs(dir.z)); }

int horizontal_facing(Vector dir) {
  // A tie goes to the z axis, and a zero vector gives 0. {-3, 0, 2} gives 3.
  if (std::abs(dir.x) > std::abs(dir.z)) return dir.x < 0 ? 3 : 1;
  return dir.z < 0 ? 2 : 0;
}

template <std::size_t size>
std::optional<Vector> direction_in(const std::array<Vector, size>& directions, int index) {
  // Only the upper end is checked, so callers wrap the index to a non-negative one first.
  return index < std::ssize(directions) ? std::optional(directions[index]) : std::nullopt;
}

}  // namespace

std::string inventorycube(std::string_view top, std::optional<std::string_view> left,
                          std::optional<std::string_view> right) {
  const auto face = [](std::string_view image) { return "{" + replace_all(image, "^", "&"); };
  return concat("[inventorycube", face(top), face(left.value_or(top)), face(right.value_or(top)));
}

int dir_to_facedir(Vector dir, bool is6d) {
  const int facing = horizontal_facing(dir);
  if (!is6d || !is_mostly_vertical(dir)) return facing;
  return dir.y < 0 ? facedirs_pointing_down[facing] : facedirs_pointing_up[facing];
}

// Wrapping also drops a colour stored above the direction: 37 becomes 5, which is east.
std::optional<Vector> facedir_to_dir(int facedir) { return direction_in(facedir_directions, floored_mod(facedir, 32)); }

int dir_to_wallmounted(Vector dir) {
  if (is_mostly_vertical(dir)) return dir.y < 0 ? 1 : 0;
  return walls[horizontal_facing(dir)];
}

std::optional<Vector> wallmounted_to_dir(int wallmounted) {
  return direction_in(wallmounted_directions, floored_mod(wallmounted, 8));
}

// Yaw 0 is north and east is minus a quarter turn; `yaw_to_dir` negates the sine to match. The
// height of `dir` is ignored.
double dir_to_yaw(Vector dir) { return -std::atan2(dir.x, dir.z); }

Vector yaw_to_dir(double yaw) { return {-std::sin(yaw), 0, std::cos(yaw)}; }

std::optional<int> color_divisor(ParamType2 type) {
  switch (type) {
    case ParamType2::color: return 1;
    case ParamType2::colorwallmounted: return 8;
    case ParamType2::colorfacedir:
    case ParamType2::colordegrotate: return 32;
    default: return std::nullopt;
  }
}

std::optional<int> strip_param2_color(int param2, ParamType2 type) {
  const auto divisor = color_divisor(type);
  // With a divisor of 32, 77 loses its remainder 13 and gives 64. With a divisor of 1 the whole
  // value is colour.
  return divisor ? std::optional(param2 - floored_mod(param2, *divisor)) : std::nullopt;
}

}  // namespace keldra
