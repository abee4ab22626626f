#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "headless/items/item_table.h"
#include "headless/map/point.h"
#include "headless/world/bytes.h"

namespace keldra::headless {

/// A running node timer, in game time.
struct Timer {
  double started = 0;
  double timeout = 0;

  double due() const { return started + timeout; }
};

/// 16³ nodes with their metadata and timers. The cells point into a palette of the kinds of nodes
/// that are there; a block of one kind has no cells at all.
class Block : Pinned {
 public:
  struct Kind {
    Node node;
    /// 0 for an entry that is free.
    int count = 0;
  };

  using Cells = std::array<std::uint16_t, block_volume>;

  explicit Block(Node filling) : palette_{{filling, block_volume}} {}
  /// `cells` are indices into `nodes`, of which any may be unused.
  Block(const std::vector<Node>& nodes, const Cells& cells);

  Node get(int cell) const { return palette_[cells_ ? (*cells_)[cell] : 0].node; }
  void set(int cell, Node node);
  /// Drops the metadata and the timer of a cell. References to the metadata stay good.
  void clear_state(int cell);

  const std::vector<Kind>& palette() const { return palette_; }
  bool is_uniform() const { return !cells_; }
  /// Grows with every change of a node, so that a reader can tell that nothing has changed.
  std::uint64_t edits() const { return edits_; }

  template <class Filter>
  bool holds(const Filter& accepts) const {
    return std::ranges::any_of(palette_, [&](const Kind& kind) { return kind.count > 0 && accepts(kind.node.name); });
  }

  void resolve_aliases(const ItemTable& items);
  /// Reading metadata leaves empty entries behind; this removes them, between events.
  void drop_empty_metadata();

  void write(ByteWriter& out) const;
  static std::unique_ptr<Block> read(ByteReader& in, const ItemTable& items);

  std::map<int, NodeMetadata> metadata;
  std::map<int, Timer> timers;
  /// Whether it may differ from the stored one.
  bool changed = true;

 private:
  std::uint16_t palette_entry_for(Node node);
  void write_nodes(ByteWriter& out) const;
  static std::unique_ptr<Block> read_nodes(ByteReader& in);

  std::vector<Kind> palette_;
  std::unique_ptr<Cells> cells_;
  std::uint64_t edits_ = 0;
};

}  // namespace keldra::headless
