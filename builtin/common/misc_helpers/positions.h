#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/vector.h"

// Positions as players and logs write them. No reader gives a number that is not finite.
namespace keldra {

/// "(x,y,z)", in the default text form of numbers or with a fixed number of decimals.
std::string pos_to_string(Vector pos, std::optional<int> decimal_places = {});
std::optional<Vector> string_to_pos(std::string_view text);

/// "(x1,y1,z1) (x2,y2,z2)", the corners in the order written; "~" needs `relative_to`.
std::optional<Area> string_to_area(std::string_view text, std::optional<Vector> relative_to = {});

/// A number, "~", or "~" and a number.
std::optional<double> parse_relative_number(std::string_view text, double relative_to);
std::optional<Vector> parse_coordinates(std::string_view x, std::string_view y, std::string_view z,
                                        std::optional<Vector> relative_to = {});

}  // namespace keldra
