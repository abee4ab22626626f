/*
 * Finds the light at a node by a breadth-first search in which light loses one level per step.
 * Each node reached offers its own light and, under open sky, the sunlight for the time of day,
 * both less the distance. The search goes on only through nodes that let light pass, and stops
 * when the brightest possible light could no longer beat the best one found.
 */
#include "headless/map/light.h"

#include <bitset>

namespace keldra::headless {
namespace {

constexpr int full_sunlight = 15;
constexpr int night_sunlight = 2;
/// How far from midnight, in days, the twilight begins and ends.
constexpr double dawn = 0.19;
constexpr double sunrise = 0.26;

// A source of 15 still gives 1 at a distance of 14, and nothing beyond that.
constexpr int reach = full_sunlight - 1;
constexpr int reach_width = 2 * reach + 1;
constexpr Point up{0, 1, 0};
constexpr std::array<Point, 6> directions{{up, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, -1, 0}}};

int sunlight_at(double timeofday) {
  // Folds the time to its distance from the nearest midnight. A time of 0.75 gives 0.25, which is
  // 0.857 of the way from dawn to sunrise, and so a sunlight of 2 + 11 = 13.
  const double from_midnight = std::abs(std::remainder(timeofday, 1.0));
  const double daytime = std::clamp((from_midnight - dawn) / (sunrise - dawn), 0.0, 1.0);
  return night_sunlight + clamp_to(std::round(daytime * (full_sunlight - night_sunlight)));
}

class LightSearch {
 public:
  LightSearch(const BlockGrid& grid, const ItemTable& items, Point start, int sunlight)
      : grid_(grid), items_(items), start_(start), range_(Cuboid::around(start, reach)), sunlight_(sunlight) {}

  int run() {
    if (!examine(start_, 0) || best_ >= full_sunlight - 1) return best_;
    const int brightest = std::max(sunlight_, brightest_source_in_range());
    std::vector<Point> front{start_};
    // With 15 as the brightest and 10 found so far, distance 4 could still give 11, but 5 only 10.
    // Distances thus stay within `reach`, and indices within `seen_`.
    for (int distance = 1; !front.empty() && brightest - distance > best_; ++distance) front = spread(front, distance);
    return best_;
  }

 private:
  std::vector<Point> spread(const std::vector<Point>& front, int distance) {
    std::vector<Point> next;
    for (const Point from : front) {
      // An unloaded node overhead counts as open sky; `examine` itself takes no light from
      // "ignore".
      if (grid_.get(from + up).name == grid_.ignore()) best_ = std::max(best_, sunlight_ - distance);
      for (const Point direction : directions) {
        if (examine(from + direction, distance)) next.push_back(from + direction);
      }
    }
    return next;
  }

  /// Takes in the light that starts at a node. True when it is new, and light passes through it.
  bool examine(Point node, int distance) {
    auto seen = seen_[range_.index_of(node)];
    if (seen) return false;
    seen = true;

    const NodeDef* def = items_.find_node(grid_.get(node).name);
    if (!def || *def->name == grid_.ignore()) return false;
    best_ = std::max(best_, light_of(*def) - distance);
    // The climb to the sky is costly, so it is made only where sunlight would improve the result.
    if (sunlight_ - distance > best_ && is_under_open_sky(node)) best_ = sunlight_ - distance;
    return *def->paramtype == ParamType::light;
  }

  bool is_under_open_sky(Point node) const {
    while (const Block* block = grid_.writable(node)) {
      const NodeDef* def = items_.find_node(block->get(cell_of(node)).name);
      if (!def || !def->sunlight_propagates) return false;
      // All nodes of a uniform block are alike, so one check serves for the rest of the column in
      // it.
      node.y = block->is_uniform() ? nodes_of(block_of(node)).max.y + 1 : node.y + 1;
    }
    return true;
  }

  int brightest_source_in_range() const {
    int brightest = 0;
    range_.blocks().for_each([&](Point block) {
      // Whole blocks are looked at, even parts out of range. Too high a bound only lengthens the
      // search.
      for (const Block::Kind& kind : grid_.view(block).palette()) {
        const NodeDef* def = items_.find_node(kind.node.name);
        if (def && kind.count > 0) brightest = std::max(brightest, light_of(*def));
      }
    });
    return brightest;
  }

  static int light_of(const NodeDef& def) { return std::clamp(*def.light_source, 0, full_sunlight); }

  const BlockGrid& grid_;
  const ItemTable& items_;
  Point start_;
  Cuboid range_;
  int sunlight_;
  int best_ = 0;
  std::bitset<std::size_t{reach_width} * reach_width * reach_width> seen_;
};

}  // namespace

int light_at(const BlockGrid& grid, const ItemTable& items, Point node, double timeofday) {
  return LightSearch(grid, items, node, sunlight_at(timeofday)).run();
}

}  // namespace keldra::headless
