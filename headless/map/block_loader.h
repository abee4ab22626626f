#pragma once

#include <deque>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "headless/map/block_modifiers.h"
#include "headless/map/node_timers.h"
#include "headless/mapgen/map_generator.h"

namespace keldra::headless {

/// Whoever keeps objects in the blocks.
class BlockResidents : public Interface {
 public:
  virtual void wake_in(Point block) = 0;
  /// Puts away whatever is no longer in a loaded block.
  virtual void store_unloaded() = 0;
  /// Drops what a deleted block held.
  virtual void discard_in(Point block) = 0;
};

/// Brings blocks from the world file or the map generator into the grid, and back into the file. A
/// block stays while somebody holds it; any other goes in the next step.
class BlockLoader : Pinned {
 public:
  struct Parts {
    BlockGrid& grid;
    WorldFile& file;
    MapGenerator& generator;
    NodeTimers& timers;
    BlockModifiers& modifiers;
    BlockResidents& residents;
    const ItemTable& items;
    const Calendar& calendar;
    const GameLink& game;
    Log& log;
  };

  explicit BlockLoader(const Parts& parts) : parts_(parts) {}

  /// Nothing is loaded before this, while the mods are still loading.
  void start();

  /// Each loads at once, and runs the callbacks that this brings about.
  void load(const Cuboid& blocks);
  void hold(const Cuboid& blocks);
  /// Holds one block, and tells where it came from.
  EmergeAction emerge(Point block);
  void release(const Cuboid& blocks);

  /// Forgets blocks; those that are held are generated anew.
  void erase(const Cuboid& blocks);

  // Between events only
  /// Unloads the blocks that were generated along with others, and frees the erased ones.
  void settle();
  void unload_idle();
  /// Stores and unloads every block with its entities, and loads them again.
  void reload();
  void save();

 private:
  /// Puts a block into the grid, and queues its callbacks.
  EmergeAction fetch(Point pos);
  bool restore(Point pos, std::string_view record);
  void generate_around(Point pos);
  void run_callbacks();
  Cuboid within_world(const Cuboid& blocks) const { return blocks.intersection(parts_.grid.world().blocks()); }
  void unload(std::vector<Point>& candidates);
  void store(Point pos, Block& block);

  Parts parts_;
  bool started_ = false;
  std::unordered_map<Point, std::int64_t, PointHash> holds_;
  /// Never loaded, and so never overwritten.
  std::unordered_set<Point, PointHash> damaged_;
  std::vector<Point> idle_;
  std::unordered_set<Point, PointHash> unasked_;
  /// Kept until the event ends, for the references to their metadata.
  std::vector<std::unique_ptr<Block>> erased_;
  std::deque<std::function<void()>> callbacks_;
  bool running_callbacks_ = false;
};

}  // namespace keldra::headless
