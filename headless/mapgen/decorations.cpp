/*
 * Scatters one kind of decoration over a surface and draws it into a chunk, as a column of nodes
 * or as a schematic. `place` has `scatter` offer columns, `fits` test them and a draw method write
 * the nodes. Drawing also updates the column's ground or cover, which later tests read, so the
 * order of decorations matters. The random numbers are seeded by position, so that neighbouring
 * chunks agree on what crosses their border.
 */
#include "headless/mapgen/decorations.h"

#include "headless/mapgen/node_names.h"

namespace keldra::headless {
namespace {

constexpr Point up{0, 1, 0};

}  // namespace

Decoration::Decoration(const DecorationDef& def, std::optional<Stamp> stamp, int id, const Terrain& terrain,
                       const ItemTable& items, Seed world)
    : def_(def),
      stamp_(std::move(stamp)),
      id_(id),
      terrain_(terrain),
      stands_on_(def.place_on, items),
      is_neighbour_(def.spawn_by, items),
      seed_(world.with(Seed::decorations).with(id)) {
  // At least 1, because `scatter` divides by it.
  def_.sidelen = std::max(def.sidelen, 1);
  for (Name& node : def_.decoration) node = real_node(items, node);
  if (def.noise_params) density_.emplace(*def.noise_params, world);
  if (!stamp_) return;
  const Point size = stamp_->size();
  // The cell of the stamp that lands on the surface node: a centred width of 5 gives 2, and an
  // offset of -1 sinks the stamp by one. `foot_` is the cell just above it.
  pivot_ = {def.flags.place_center_x ? size.x / 2 : 0, -def.place_offset_y, def.flags.place_center_z ? size.z / 2 : 0};
  foot_ = stamp_->name_at(pivot_ + up);
}

int Decoration::reach() const {
  if (!stamp_) return 0;
  const Point beyond = stamp_->size() - Point::all(1) - pivot_;
  // The stamp may be turned, so the farthest side counts for both axes: 5 by 3 nodes, not centred,
  // reach 4.
  return std::max({pivot_.x, pivot_.z, beyond.x, beyond.z});
}

int Decoration::height() const {
  return def_.place_offset_y + (stamp_ ? stamp_->size().y : std::max(def_.height, def_.height_max));
}

template <class Visit>
void Decoration::scatter(Surface& surface, const Visit& visit) const {
  const int side = def_.sidelen;
  const auto square_of = [side](Point pos) {
    // Rounds down, also below zero: with a side of 16, x = -1 belongs to square -1, where plain
    // division would give 0.
    return Point{(pos.x - floored_mod(pos.x, side)) / side, 0, (pos.z - floored_mod(pos.z, side)) / side};
  };
  const auto offer = [&](Point pos) {
    if (Column* column = surface.find(pos.x, pos.z)) visit(*column);
  };
  Cuboid{square_of(surface.area().min), square_of(surface.area().max)}.for_each([&](Point index) {
    const Cuboid square{index * side, index * side + Point{side - 1, 0, side - 1}};
    const double density =
        density_ ? density_->at(square.min.x + side / 2.0, square.min.z + side / 2.0) : def_.fill_ratio;
    if (density >= 1) return square.intersection(surface.area()).for_each(offer);
    // Seeded by the square, not the surface, so that two surfaces sharing a square draw the same
    // points; those outside are dropped by `offer`.
    Random random = seed_.at(index).random();
    for (int left = random_round(density * square.volume(), random); left > 0; --left) {
      offer(random_point(square, random));
    }
  });
}

std::vector<Vector> Decoration::place(Surface& surface, Chunk& chunk) const {
  std::vector<Vector> sites;
  if (!stamp_ && def_.decoration.empty()) return sites;
  scatter(surface, [&](Column& column) {
    if (!fits(column, surface)) return;
    Random random = seed_.with(Seed::shapes).at(column.top).random();
    const bool begins_here = stamp_ ? draw_schematic(column, random, chunk) : draw_simple(column, random, chunk);
    // Only the chunk in which the decoration begins reports the site, though others may draw parts
    // of it.
    if (begins_here) sites.push_back(column.top.vector());
  });
  return sites;
}

bool Decoration::fits(const Column& column, Surface& surface) const {
  // Only a simple decoration raised above the ground tolerates a cover.
  const bool needs_bare_ground = stamp_ || def_.place_offset_y <= 0;
  return column.top.y >= def_.y_min && column.top.y <= def_.y_max && stands_on_(column.ground) &&
         (column.cover.empty() || !needs_bare_ground) && admits(def_.biomes, *column.biome) &&
         (def_.num_spawn_by <= 0 || count_neighbours(column.top, surface) >= def_.num_spawn_by);
}

/// Among the eight columns around, at the height of the surface node and just above it.
int Decoration::count_neighbours(Point top, Surface& surface) const {
  int count = 0;
  // Two layers of nine nodes, less the two of the column itself, leave 16 that can count.
  Cuboid{top - Point{1, 0, 1}, top + Point::all(1)}.for_each([&](Point pos) {
    const Column* column = surface.find(pos.x, pos.z);
    if (column && column->top != top && is_neighbour_(terrain_.node_at(*column, pos.y))) ++count;
  });
  return count;
}

bool Decoration::draw_simple(Column& column, Random& random, Chunk& chunk) const {
  // Braces evaluate from left to right, which fixes the order of the random draws and so the
  // result for a seed.
  const Node node{random.pick(def_.decoration), random.next(def_.param2, def_.param2_max)};
  const int height = random.next(def_.height, def_.height_max);
  const bool force = def_.flags.force_placement;
  if (node.name.empty()) return false;
  // At offset -1 the first node takes the place of the surface node; at 0 it stands on it.
  if (def_.place_offset_y == -1 && force) column.ground = node.name;
  if (def_.place_offset_y == 0 && (force || column.top.y >= terrain_.water_level())) column.cover = node.name;

  const Point base = column.top + up * (1 + def_.place_offset_y);
  const bool begins_here = force ? chunk.bounds().contains(base) : chunk.is_air(base);
  for (int step = 0; step < height; ++step) {
    // Each cell is tested alone, so an obstacle leaves a gap and does not end the column.
    if (force || chunk.is_air(base + up * step)) chunk.set(base + up * step, node);
  }
  return begins_here;
}

bool Decoration::draw_schematic(Column& column, Random& random, Chunk& chunk) const {
  // From now on the column counts as covered, unless `foot_` is the empty name.
  column.cover = foot_;
  stamp_->draw(pivot_, Stamp::turns_of(def_.rotation, random), random, [&](Point offset, Node node, bool force) {
    const Point pos = column.top + offset;
    if (force || def_.flags.force_placement || chunk.is_air(pos)) chunk.set(pos, node);
  });
  return chunk.bounds().contains(column.top);
}

}  // namespace keldra::headless
