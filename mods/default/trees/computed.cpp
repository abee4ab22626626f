/*
 * Grows trees cell by cell in a copy of the map, so a whole tree reaches the world in one write.
 * Each grow function draws a height, opens a `Plot` just large enough for that height, fills it
 * and calls `write`. Apart from the trunk's base, cells pass a test first: only free cells, or
 * those holding a node named as yielding, are overwritten. The order of the steps therefore
 * decides which part of a tree wins a cell.
 */
#include "mods/default/trees/computed.h"

#include "builtin/game/voxelarea.h"

namespace keldra::default_ {
namespace {

const Name apple = "default:apple";
const Name pine_trunk = "default:pine_tree";
const Name pine_needles = "default:pine_needles";
const Name snow_layer = "default:snow";

/// The map around a sapling, read once and written once. Cells are counted from the sapling.
class Plot {
 public:
  // The members are initialised in the order of their declaration, and each needs the one before:
  // the buffer is read first, its area is taken from it, and the origin is an index into that
  // area. Keep the declarations in this order.
  Plot(Map& map, Vector sapling, const Area& reach)
      : map_(map),
        buffer_(map.read_from_map({sapling.round() + reach.minp, sapling.round() + reach.maxp})),
        area_(buffer_.area),
        origin_(area_.indexp(sapling.round())) {}

  // One step in x is one index, while steps in y and z are whole strides. The cell must lie within
  // the `reach` given to the constructor, so a tree that grows wider or taller needs a larger
  // reach too.
  Node& at(int x, int y, int z) { return buffer_[origin_ + z * area_.zstride + y * area_.ystride + x]; }
  void write() { map_.write_to_map(buffer_); }

 private:
  Map& map_;
  VoxelManip buffer_;
  VoxelArea area_;
  VoxelArea::Index origin_;
};

Area column(double radius, double bottom, double top) { return {{-radius, bottom, -radius}, {radius, top, radius}}; }

// A sapling is not free by this test, which is why `add_trunk` writes the base without asking.
bool is_free(Node cell) { return cell.name == CONTENT_AIR || cell.name == CONTENT_IGNORE; }

/// Writes `name` into a cell that is free or holds one of `yielding`.
bool fill(Node& cell, Name name, std::initializer_list<Name> yielding = {}) {
  // False tells the caller that the cell kept its node; `add_roots` relies on this to try another
  // cell.
  if (!is_free(cell) && std::ranges::count(yielding, cell.name) == 0) return false;
  cell = {name};
  return true;
}

void add_trunk(Plot& plot, Name trunk, int height, std::initializer_list<Name> yielding) {
  plot.at(0, 0, 0) = {trunk};
  // `height` counts the base, so a height of 4 fills y = 0 to 3. An obstacle leaves a gap and the
  // trunk goes on above it.
  for (int y = 1; y < height; ++y) fill(plot.at(0, y, 0), trunk, yielding);
}

struct BroadleafTree {
  Name trunk{};
  Name leaves{};
  int height = 0;
  /// How far the crown reaches to each side, and down from the top.
  int size = 0;
  // How many blocks of 2 x 2 x 2 leaves are strewn around the core of the crown.
  int clusters = 0;
  bool has_apples = false;
};

void add_trunk_and_leaves(Plot& plot, Random& random, const BroadleafTree& tree) {
  constexpr int apple_rarity = 8;
  const auto add_leaves = [&](int x1, int y1, int z1, int width, int layers) {
    for (int z = z1; z < z1 + width; ++z) {
      for (int y = y1; y < y1 + layers; ++y) {
        for (int x = x1; x < x1 + width; ++x) {
          Node& cell = plot.at(x, y, z);
          // The test for a free cell keeps the trunk and earlier apples in place where clusters
          // overlap.
          if (is_free(cell)) cell = {tree.has_apples && random.one_in(apple_rarity) ? apple : tree.leaves};
        }
      }
    }
  };

  // The trunk comes first, since leaves fill free cells only and would otherwise have to be
  // displaced. Naming the leaves as yielding lets it pass through the crown of a neighbour of the
  // same kind.
  add_trunk(plot, tree.trunk, tree.height, {tree.leaves});
  // The core is 3 x 3 and ends at `height + 1`: with a height of 4 and a size of 2 it covers y = 2
  // to 5.
  add_leaves(-1, tree.height - tree.size, -1, 3, tree.size + 2);
  for (int cluster = 0; cluster < tree.clusters; ++cluster) {
    // A cluster is two cells wide, so its corner stops at `size - 1`. With a size of 2 the corner
    // is at most 1 and the leaves end at 2, the edge of the plot.
    const int x = random.next(-tree.size, tree.size - 1);
    const int y = tree.height + random.next(-tree.size, 0);
    const int z = random.next(-tree.size, tree.size - 1);
    add_leaves(x, y, z, 2, 2);
  }
}

void add_roots(Plot& plot, Random& random, Name trunk) {
  constexpr int gap_rarity = 3;
  for (int z = -1; z <= 1; ++z) {
    for (int x = -1; x <= 1; ++x) {
      // Two in three of the nine columns get a root on average. It goes below the sapling's level
      // if that cell is free, and beside the trunk if the ground is solid there.
      if (!random.one_in(gap_rarity) && !fill(plot.at(x, -1, z), trunk)) fill(plot.at(x, 0, z), trunk);
    }
  }
}

/// The needles of a pine whose trunk ends at the height `top`.
struct PineCrown {
  Plot& plot;
  Random& random;
  int top = 0;
  bool snow = false;

  // Needles replace snow, so snow laid on a lower layer gives way to the layer above. Snow itself
  // takes free cells only and never covers needles.
  void add_pine_needles(int x, int y, int z) const {
    fill(plot.at(x, y, z), pine_needles, {snow_layer});
    if (snow) fill(plot.at(x, y + 1, z), snow_layer);
  }

  /// Ragged squares from the height `y` up, each narrower than the last.
  void add_cone(int y, int widest) const {
    for (int radius = widest; radius >= 1; --radius, ++y) {
      // Narrower layers are denser: radius 3 gives 0.80, radius 2 gives 0.85 and radius 1 gives
      // 0.90.
      const double density = 0.95 - 0.05 * radius;
      for (int z = -radius; z <= radius; ++z) {
        for (int x = -radius; x <= radius; ++x) {
          if (random.fraction() < density) add_pine_needles(x, y, z);
        }
      }
    }
  }

  // These two cells skip the density draw. With snow, the upper one reaches `top + 3`, the highest
  // cell that the plot must hold.
  void add_tip() const {
    add_pine_needles(0, top + 1, 0);
    add_pine_needles(0, top + 2, 0);
  }

  /// Returns the height of the highest.
  int add_lower_branches() const {
    constexpr int branches = 20;
    // For a top of 9 the patches lie at 3 or 4, well below the main cone, which starts at 8.
    const int lowest = top - 6;
    int highest = lowest;
    for (int branch = 0; branch < branches; ++branch) {
      const int x = random.next(-3, 2);
      const int y = random.next(lowest, lowest + 1);
      const int z = random.next(-3, 2);
      // The remainder steps in x and the quotient in z, so the four corners form a flat 2 x 2
      // patch. From a corner of at most 2 it ends at 3, the plot's radius.
      for (int corner = 0; corner < 4; ++corner) add_pine_needles(x + corner % 2, y, z + corner / 2);
      highest = std::max(highest, y);
    }
    return highest;
  }
};

}  // namespace

bool has_computed_trees(const Core& core) { return core.mapgen.get_mapgen_setting("mg_name") == "v6"; }

void grow_tree(Core& core, Vector pos, bool is_apple_tree, bool bad) {
  if (bad) fail("Deprecated use of default.grow_tree");
  const BroadleafTree tree{.trunk = "default:tree",
                           .leaves = "default:leaves",
                           .height = core.random.next(4, 5),
                           .size = 2,
                           .clusters = 8,
                           .has_apples = is_apple_tree};
  Plot plot(core.map, pos, column(tree.size, 0, tree.height + 1));
  add_trunk_and_leaves(plot, core.random, tree);
  plot.write();
}

void grow_jungle_tree(Core& core, Vector pos, bool bad) {
  if (bad) fail("Deprecated use of default.grow_jungle_tree");
  const BroadleafTree tree{.trunk = "default:jungletree",
                           .leaves = "default:jungleleaves",
                           .height = core.random.next(8, 12),
                           .size = 3,
                           .clusters = 30};
  // The bottom is -1 because the roots may go one below the sapling.
  Plot plot(core.map, pos, column(tree.size, -1, tree.height + 1));
  add_trunk_and_leaves(plot, core.random, tree);
  add_roots(plot, core.random, tree.trunk);
  plot.write();
}

void grow_pine_tree(Core& core, Vector pos, bool snow) {
  constexpr int radius = 3;
  const int top = core.random.next(9, 13);
  Plot plot(core.map, pos, column(radius, 0, top + 3));
  const PineCrown crown{.plot = plot, .random = core.random, .top = top, .snow = snow};
  crown.add_cone(top - 1, radius);
  crown.add_tip();
  // The argument is worked out first, so the branches are in place before the smaller cone starts
  // just above the highest of them.
  crown.add_cone(crown.add_lower_branches() + 1, radius - 1);
  // The trunk comes last here and has to displace the crown's needles and snow in its own column.
  // Without the yielding names it would be broken wherever they had landed. A height of `top + 1`
  // puts its last node at `top`.
  add_trunk(plot, pine_trunk, top + 1, {pine_needles, snow_layer});
  plot.write();
}

}  // namespace keldra::default_
