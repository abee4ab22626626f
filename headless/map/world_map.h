#pragma once

#include <deque>

#include "headless/map/block_loader.h"
#include "headless/map/rollback.h"

namespace keldra::headless {

/// The map as the game sees it.
class WorldMap final : public Map {
 public:
  struct Parts {
    BlockGrid& grid;
    BlockLoader& loader;
    NodeTimers& timers;
    Rollback& rollback;
    const ItemTable& items;
    const Calendar& calendar;
    const GameLink& game;
  };

  /// How often the map has been asked, the engine's own calls included, so that tests can tell
  /// what a rule costs.
  struct Uses {
    std::int64_t node_reads = 0;
    std::int64_t bulk_reads = 0;
    std::int64_t bulk_writes = 0;
    std::int64_t searches = 0;

    friend bool operator==(const Uses&, const Uses&) = default;
  };

  explicit WorldMap(const Parts& parts) : parts_(parts) {}

  const Uses& uses() const { return uses_; }

  Node get_node(Vector pos) const override {
    ++uses_.node_reads;
    return parts_.grid.get(node_at(pos));
  }
  std::optional<Node> get_node_or_nil(Vector pos) const override;
  bool set_node(Vector pos, Node node) override;
  bool swap_node(Vector pos, Node node) override { return write(node_at(pos), node) != nullptr; }
  NodeMetadata& get_meta(Vector pos) override;

  std::optional<TimerState> get_timer_state(Vector pos) const override { return parts_.timers.get(node_at(pos)); }
  void set_timer_state(Vector pos, std::optional<TimerState> state) override { parts_.timers.set(node_at(pos), state); }
  std::optional<int> get_node_light(Vector pos, std::optional<double> timeofday) const override;

  int get_node_level(Vector pos) const override;
  int get_node_max_level(Vector pos) const override;
  int add_node_level(Vector pos, int level) override;

  std::optional<Vector> find_node_near(Vector pos, int radius, const Names& names) const override;
  std::vector<Vector> find_nodes_in_area(const Area& area, const Names& names) const override;
  std::vector<Vector> find_nodes_in_area_under_air(const Area& area, const Names& names) const override;

  VoxelManip read_from_map(const Area& area) override;
  void write_to_map(const VoxelManip& buffer) override;
  bool emerge_area(const Area& area, EmergeCallback callback) override;
  bool delete_area(const Area& area) override;
  bool fix_light(const Area& area) override;

  /// Works off a step's share of the blocks that are to be emerged.
  void step();
  void cancel_emerges() { emerges_.clear(); }

  /// A liquid reaches a position: it replaces the node, unless that node's `on_flood` keeps it out.
  void flood(Vector pos, Node liquid);

 private:
  struct Emerge {
    std::vector<Point> blocks_last_first;
    EmergeCallback callback;
  };

  /// Changes the node alone. Returns its block, or null where nothing can be written.
  Block* write(Point pos, Node node);
  const NodeDef* def_at(Point pos) const { return parts_.items.find_node(parts_.grid.get(pos).name); }

  Parts parts_;
  NodeMetadata forgetful_meta_{nullptr};
  std::deque<Emerge> emerges_;
  mutable Uses uses_;
};

}  // namespace keldra::headless
