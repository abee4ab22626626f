/*
 * Resolves a schematic's palette against the item table once, for all four quarter turns, so that
 * drawing looks nodes up by entry and turn. The turn of a node's param2 and that of its offset
 * must describe the same rotation, or turned parts would face the wrong way.
 */
#include "headless/mapgen/stamp.h"

#include "runtime/error.h"

namespace keldra::headless {
namespace {

/// A facedir is four times the direction of the node's top (+y, +z, -z, +x, -x, -y), plus its turns
/// around that direction.
int turned_facedir(int facedir) {
  // The top +z (1) goes to +x (3), for example, so facedir 4 becomes 3 * 4 + (4 + 1) % 4 = 13.
  constexpr int turned_top[] = {0, 3, 4, 2, 1, 5};
  constexpr int upside_down = 5;
  const int top = facedir / 4;
  if (top > upside_down) return facedir;
  // Around a downward axis the same quarter turn counts backwards, hence 3 in place of 1: facedir
  // 20 becomes 23.
  return turned_top[top] * 4 + (facedir + (top == upside_down ? 3 : 1)) % 4;
}

}  // namespace

Stamp::Stamp(Schematic schematic, const ItemTable& items) : schematic_(std::move(schematic)) {
  for (const Schematic::Entry& entry : schematic_.palette) {
    // Added even for an unregistered name, since cells index nodes_ and the palette alike; draw
    // skips its empty names.
    auto& turned_nodes = nodes_.emplace_back();
    const NodeDef* def = items.find_node(Name::find(entry.name).value_or(Name()));
    if (!def) continue;
    int param2 = entry.param2;
    for (Node& node : turned_nodes) {
      node = {def->name, param2};
      if (*def->paramtype2 == ParamType2::facedir) param2 = turned_facedir(param2);
    }
  }
}

std::optional<Stamp> Stamp::read(const std::filesystem::path& file, const ItemTable& items, Log& log) {
  try {
    return Stamp(Schematic::read(file), items);
  } catch (const Error& error) {
    log.error("Schematic {}: {}", file.string(), error.what());
    return std::nullopt;
  }
}

Name Stamp::name_at(Point cell) const {
  const auto found = std::ranges::find(schematic_.cells, cell, &Schematic::Cell::pos);
  return found == schematic_.cells.end() ? Name() : nodes_[found->entry].front().name;
}

int Stamp::turns_of(SchematicRotation rotation, Random& random) {
  return rotation == SchematicRotation::random ? random.next(0, full_turn - 1) : static_cast<int>(rotation);
}

Point Stamp::turned(Point offset, int turns) {
  // One turn takes {1, 0, 2} to {2, 0, -1}.
  for (int turn = 0; turn < turns; ++turn) offset = {offset.z, offset.y, -offset.x};
  return offset;
}

}  // namespace keldra::headless
