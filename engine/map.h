#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/inventory.h"
#include "engine/node.h"
#include "engine/vector.h"
#include "engine/voxel_manip.h"
#include "runtime/pinned.h"

namespace keldra {

class NodeTimer;

struct TimerState {
  double timeout = 0;
  double elapsed = 0;
};

enum class EmergeAction { cancelled, errored, from_memory, from_disk, generated };

/// The nodes of the world. A position with fractions stands for the node that holds it; one that is
/// not loaded reads as "ignore" and ignores writes. Name lists take "group:" entries and names that
/// are not registered.
class Map : public Interface {
 public:
  virtual Node get_node(Vector pos) const = 0;
  /// Nothing where the map is not loaded; beyond the world's edge lies loaded "ignore".
  virtual std::optional<Node> get_node_or_nil(Vector pos) const = 0;

  /// Runs, inside the call: the old node's `on_destruct`, the write (which clears metadata and
  /// timer), its `after_destruct`, and the new node's `on_construct`.
  virtual bool set_node(Vector pos, Node node) = 0;
  bool add_node(Vector pos, Node node) { return set_node(pos, node); }
  bool remove_node(Vector pos) { return set_node(pos, {"air"}); }
  /// Runs nothing, and keeps metadata and timer.
  virtual bool swap_node(Vector pos, Node node) = 0;

  /// The reference follows the position, also across `set_node`, and is good until the current
  /// event ends. Where the map is not loaded, what is written is forgotten.
  virtual NodeMetadata& get_meta(Vector pos) = 0;

  NodeTimer get_node_timer(Vector pos);
  /// Nothing when no timer runs there.
  virtual std::optional<TimerState> get_timer_state(Vector pos) const = 0;
  virtual void set_timer_state(Vector pos, std::optional<TimerState> state) = 0;

  /// 0 to 15, now or at a time of day; nothing where the map is not loaded.
  virtual std::optional<int> get_node_light(Vector pos, std::optional<double> timeofday = {}) const = 0;

  // The level of a leveled node or a liquid.
  virtual int get_node_level(Vector pos) const = 0;
  virtual int get_node_max_level(Vector pos) const = 0;
  /// Returns the part that did not fit.
  virtual int add_node_level(Vector pos, int level) = 0;

  /// Searches the cube around `pos` outwards, and leaves out the centre.
  virtual std::optional<Vector> find_node_near(Vector pos, int radius, const Names& names) const = 0;
  virtual std::vector<Vector> find_nodes_in_area(const Area& area, const Names& names) const = 0;
  virtual std::vector<Vector> find_nodes_in_area_under_air(const Area& area, const Names& names) const = 0;

  /// Loads what it needs. Fails for an area too large to handle.
  virtual VoxelManip read_from_map(const Area& area) = 0;
  /// Runs no callback and skips cells of "ignore". Where a name changes, metadata and timer go.
  virtual void write_to_map(const VoxelManip& buffer) = 0;

  using EmergeCallback = std::function<void(Vector blockpos, EmergeAction action, int calls_remaining)>;
  /// Loads or generates each block in later steps, and tells `callback` of it. False, and nothing
  /// is done, for an area too large to handle.
  virtual bool emerge_area(const Area& area, EmergeCallback callback) = 0;
  virtual bool delete_area(const Area& area) = 0;
  virtual bool fix_light(const Area& area) = 0;
};

/// The timer of one position. When it runs out, the node that is there then gets its `on_timer`.
class NodeTimer {
 public:
  NodeTimer(Map& map, Vector pos) : map_(map), pos_(pos) {}

  void start(double timeout) const { map_.set_timer_state(pos_, TimerState{.timeout = timeout}); }
  void stop() const { map_.set_timer_state(pos_, std::nullopt); }
  bool is_started() const { return map_.get_timer_state(pos_).has_value(); }

 private:
  Map& map_;
  Vector pos_;
};

inline NodeTimer Map::get_node_timer(Vector pos) { return {*this, pos}; }

}  // namespace keldra
