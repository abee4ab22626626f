#pragma once

#include <optional>

#include "engine/log.h"
#include "engine/mapgen_defs.h"
#include "headless/items/item_table.h"
#include "headless/mapgen/schematic.h"
#include "runtime/random.h"

namespace keldra::headless {

/// A schematic whose names are resolved, ready to be placed. Nodes that are not registered are left out.
class Stamp {
 public:
  Stamp(Schematic schematic, const ItemTable& items);
  /// Logs what is wrong with a file that is no schematic.
  static std::optional<Stamp> read(const std::filesystem::path& file, const ItemTable& items, Log& log);

  Point size() const { return schematic_.size; }
  /// The empty name where the schematic holds nothing.
  Name name_at(Point cell) const;

  /// Calls `put(offset, node, force)` for each node whose chance comes up, with its offset from the cell
  /// `pivot` after `turns` quarter turns. Facedir nodes turn along.
  template <class Put>
  void draw(Point pivot, int turns, Random& random, const Put& put) const {
    for (const Schematic::Cell& cell : schematic_.cells) {
      const Schematic::Entry& entry = schematic_.palette[cell.entry];
      const Node node = nodes_[cell.entry][turns];
      if (node.name.empty() || (entry.chance < 1 && random.fraction() >= entry.chance)) continue;
      put(turned(cell.pos - pivot, turns), node, entry.force);
    }
  }

  /// 0 to 3.
  static int turns_of(SchematicRotation rotation, Random& random);
  /// A quarter turn takes +z to +x.
  static Point turned(Point offset, int turns);

 private:
  static constexpr int full_turn = 4;

  Schematic schematic_;
  /// For each entry of the palette, its node after each number of turns.
  std::vector<std::array<Node, full_turn>> nodes_;
};

}  // namespace keldra::headless
