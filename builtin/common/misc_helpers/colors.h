#pragma once

#include <optional>
#include <string>
#include <string_view>

// Colour markup, which applies from its place in a text onwards.
namespace keldra {

/// "#RRGGBB", or "#RRGGBBAA" with an alpha.
std::string rgba(int r, int g, int b, std::optional<int> a = {});

std::string get_color_escape_sequence(std::string_view color);
std::string get_background_escape_sequence(std::string_view color);

/// Every line of `message` in `color`, and white again at the end.
std::string colorize(std::string_view color, std::string_view message);

std::string strip_foreground_colors(std::string_view text);
std::string strip_background_colors(std::string_view text);
std::string strip_colors(std::string_view text);

}  // namespace keldra
