#pragma once

#include <vector>

#include "headless/game_link.h"
#include "headless/items/item_pattern.h"
#include "headless/map/block_grid.h"
#include "headless/world/calendar.h"
#include "runtime/random.h"

namespace keldra::headless {

/// Runs the ABMs on the loaded blocks, and the LBMs on those that come from the world file.
class BlockModifiers : Pinned {
 public:
  BlockModifiers(BlockGrid& grid, const ItemTable& items, const GameLink& game, std::uint64_t seed)
      : grid_(grid), items_(items), game_(game), random_(seed) {}

  /// Notes in the world file which LBMs this run is the first to know.
  void introduce_lbms(WorldFile& file, int run_number);
  /// Runs the LBMs that are newer than the run which saved the block.
  void run_lbms(Point block, int saved_in_run);

  void step(double dtime);

 private:
  struct Abm {
    const AbmSpec* spec;
    NodeFilter nodes;
    NodeFilter neighbors;
    double waited = 0;
  };

  struct Lbm {
    const LbmSpec* spec;
    NodeFilter nodes;
    int first_run;
  };

  template <class Visit>
  void for_each_match(Point block, const NodeFilter& accepts, Visit visit);
  void run(const Abm& abm);
  bool has_neighbor(Point node, const NodeFilter& accepts) const;

  BlockGrid& grid_;
  const ItemTable& items_;
  const GameLink& game_;
  Random random_;
  std::vector<Abm> abms_;
  std::vector<Lbm> lbms_;
  std::vector<Point> matching_blocks_;
};

}  // namespace keldra::headless
