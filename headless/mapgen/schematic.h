#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "headless/map/point.h"

namespace keldra::headless {

/// The content of a `.kqs` file:
///
///     # A stem under a few leaves. Empty lines and lines like this one are skipped.
///     size 3 3 1
///     node S default:bush_stem force
///     node l default:bush_leaves chance=0.75 param2=0
///     layer 2
///     .S.
///     layer
///     lll
///
/// `size` is x, y and z. Layers go upwards, and a number repeats one. A layer has a row for each z, with
/// a symbol for each x; "." leaves the map as it is.
struct Schematic {
  static constexpr int max_size = 64;

  struct Entry {
    char symbol = 0;
    /// Not interned, as a file may hold anything.
    std::string name{};
    int param2 = 0;
    double chance = 1;
    /// Whether it replaces more than air.
    bool force = false;
  };

  struct Cell {
    Point pos{};
    /// An index into the palette.
    std::size_t entry = 0;
  };

  Point size{};
  std::vector<Entry> palette{};
  /// From the lowest layer up.
  std::vector<Cell> cells{};

  /// Safe on any bytes: fails, and names the line, for what is no schematic.
  static Schematic parse(std::string_view text);
  static Schematic read(const std::filesystem::path& file);
};

}  // namespace keldra::headless
