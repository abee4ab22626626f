/*
 * Turns the game's map calls, made with fractional positions, into work on the block grid. Node
 * changes end in `write`, which resolves aliases, feeds the rollback and sets the node alone;
 * `set_node` adds the callbacks and clears the old state, while `write_to_map` clears state
 * without callbacks. Bulk reads and writes load their blocks first. Emerge requests only join a
 * queue, which `step` works off from the front.
 */
#include "headless/map/world_map.h"

#include "headless/map/light.h"
#include "headless/map/node_levels.h"
#include "headless/map/node_search.h"

namespace keldra::headless {
namespace {

constexpr int blocks_emerged_per_step = 256;

/// The blocks that an area touches; nothing when they are too many to handle.
std::optional<Cuboid> blocks_of(const Area& area) {
  const Cuboid blocks = Cuboid::of(area).blocks();
  // Corners that are not finite have become `far_away` in `blocks`, which is not the area that was
  // asked for. The limit of 32768 blocks is a cube of 32 blocks, or 512 nodes, a side.
  if (!area.minp.is_finite() || !area.maxp.is_finite() || blocks.volume() > max_area_blocks) return std::nullopt;
  return blocks;
}

}  // namespace

std::optional<Node> WorldMap::get_node_or_nil(Vector pos) const {
  ++uses_.node_reads;
  const Point node = node_at(pos);
  if (!parts_.grid.is_loaded(node) || !pos.is_finite()) return std::nullopt;
  return parts_.grid.get(node);
}

bool WorldMap::set_node(Vector pos, Node node) {
  const Point at = node_at(pos);
  // Asked before any callback runs, so that `on_destruct` is not called where nothing can be
  // written.
  if (!parts_.grid.writable(at)) return false;
  const Node old = parts_.grid.get(at);
  const NodeDef* old_def = parts_.items.find_node(old.name);

  parts_.game.call(old_def, &NodeDef::on_destruct, at.vector());
  Block* block = write(at, node);
  if (!block) return false;
  // Cleared after `on_destruct`, which may still need the state, and before `on_construct`, whose
  // new state must stay.
  block->clear_state(cell_of(at));
  const NodeDef* new_def = def_at(at);
  parts_.game.call(old_def, &NodeDef::after_destruct, at.vector(), old);
  // A node that `after_destruct` has replaced already must not set up its successor.
  if (def_at(at) == new_def) parts_.game.call(new_def, &NodeDef::on_construct, at.vector());
  return true;
}

Block* WorldMap::write(Point pos, Node node) {
  Block* block = parts_.grid.writable(pos);
  if (!block) return nullptr;
  const int cell = cell_of(pos);
  // Resolved before recording, because an undo compares the recorded name with the one in the map.
  node.name = parts_.items.resolve_alias(node.name);
  if (parts_.rollback.is_recording())
    parts_.rollback.record(pos, block->get(cell), find_in(block->metadata, cell), node);
  block->set(cell, node);
  return block;
}

void WorldMap::flood(Vector pos, Node liquid) {
  const Point at = node_at(pos);
  const Node old = parts_.grid.get(at);
  if (parts_.game.call(def_at(at), &NodeDef::on_flood, at.vector(), old, liquid)) return;
  if (set_node(pos, liquid)) parts_.game->on_liquid_transformed({at.vector()}, {old});
}

NodeMetadata& WorldMap::get_meta(Vector pos) {
  const Point at = node_at(pos);
  Block* block = parts_.grid.writable(at);
  if (!block) {
    // One spare object serves all such positions; it is emptied at each call, so that nothing
    // written to it reaches a later caller.
    forgetful_meta_.from_table({});
    return forgetful_meta_;
  }
  // The caller may write through the reference unseen, so the block counts as changed even if it
  // is only read.
  block->changed = true;
  return block->metadata.try_emplace(cell_of(at), &parts_.items).first->second;
}

std::optional<int> WorldMap::get_node_light(Vector pos, std::optional<double> timeofday) const {
  if (!parts_.grid.is_loaded(node_at(pos)) || !pos.is_finite()) return std::nullopt;
  return light_at(parts_.grid, parts_.items, node_at(pos), timeofday.value_or(parts_.calendar.timeofday()));
}

int WorldMap::get_node_level(Vector pos) const {
  const NodeDef* def = def_at(node_at(pos));
  return def ? level_of(get_node(pos), *def) : 0;
}

int WorldMap::get_node_max_level(Vector pos) const {
  const NodeDef* def = def_at(node_at(pos));
  return def ? max_level_of(*def) : 0;
}

int WorldMap::add_node_level(Vector pos, int level) {
  const NodeDef* def = def_at(node_at(pos));
  if (!def) return level;
  // Added as doubles, since the sum of two ints could overflow.
  const double wanted = static_cast<double>(get_node_level(pos)) + level;
  swap_node(pos, with_level(get_node(pos), *def, clamp_to(wanted)));
  // The level is read back to find what did not fit: if a node at 60 stops at 64 when 10 are
  // added, 70 was wanted and 6 is returned.
  return clamp_to(wanted - get_node_level(pos));
}

std::optional<Vector> WorldMap::find_node_near(Vector pos, int radius, const Names& names) const {
  ++uses_.searches;
  return find_nearest(parts_.grid, node_at(pos), radius, {names, parts_.items});
}

std::vector<Vector> WorldMap::find_nodes_in_area(const Area& area, const Names& names) const {
  ++uses_.searches;
  return find_all(parts_.grid, Cuboid::of(area), {names, parts_.items});
}

std::vector<Vector> WorldMap::find_nodes_in_area_under_air(const Area& area, const Names& names) const {
  std::vector<Vector> found = find_nodes_in_area(area, names);
  const Name air = parts_.grid.air();
  std::erase_if(found, [&](Vector pos) { return get_node(pos).name == air || get_node(pos.above()).name != air; });
  return found;
}

VoxelManip WorldMap::read_from_map(const Area& area) {
  ++uses_.bulk_reads;
  // Widened to whole blocks: x from 5 to 20 is read as 0 to 31. The caller must go by the area of
  // the buffer, not by its own.
  const Cuboid nodes = Cuboid::of(area).blocks().nodes();
  check_area_size(nodes);
  parts_.loader.load(nodes.blocks());

  VoxelManip buffer{.area = nodes.area()};
  buffer.nodes.reserve(static_cast<std::size_t>(nodes.volume()));
  nodes.for_each([&](Point node) { buffer.nodes.push_back(parts_.grid.get(node)); });
  return buffer;
}

void WorldMap::write_to_map(const VoxelManip& buffer) {
  ++uses_.bulk_writes;
  const Cuboid nodes = Cuboid::of(buffer.area);
  if (nodes.volume() != static_cast<double>(buffer.nodes.size())) fail("The buffer does not fit its area");
  parts_.loader.load(nodes.blocks());

  auto cell = buffer.nodes.begin();
  nodes.for_each([&](Point pos) {
    // Advanced before the early return, to stay in step with `pos`.
    const Node node = *cell++;
    const Node old = parts_.grid.get(pos);
    if (node == old || node.name == parts_.grid.ignore()) return;
    Block* block = write(pos, node);
    // The stored name is compared, not that of `node`, which may be an alias: an alias written
    // over its own target keeps the state.
    if (block && block->get(cell_of(pos)).name != old.name) block->clear_state(cell_of(pos));
  });
}

bool WorldMap::emerge_area(const Area& area, EmergeCallback callback) {
  const auto blocks = blocks_of(area);
  if (!blocks) return false;
  Emerge& emerge = emerges_.emplace_back(Emerge{.blocks_last_first = {}, .callback = std::move(callback)});
  blocks->for_each([&](Point block) { emerge.blocks_last_first.push_back(block); });
  // Reversed so that `step` can take the next block cheaply from the back. The list is never empty
  // here, as an area touches at least one block.
  std::ranges::reverse(emerge.blocks_last_first);
  return true;
}

void WorldMap::step() {
  // The budget is shared by all requests: one of 1000 blocks, alone in the queue, takes four
  // steps.
  for (int done = 0; done < blocks_emerged_per_step && !emerges_.empty(); ++done) {
    auto& [blocks, callback] = emerges_.front();
    const Point block = blocks.back();
    const EmergeAction action = parts_.loader.emerge(block);
    blocks.pop_back();
    if (callback) parts_.game.guard([&] { callback(block.vector(), action, static_cast<int>(blocks.size())); });
    if (blocks.empty()) emerges_.pop_front();
  }
}

bool WorldMap::delete_area(const Area& area) {
  const auto blocks = blocks_of(area);
  if (blocks) parts_.loader.erase(*blocks);
  return blocks.has_value();
}

/// No light is stored, so none can be wrong.
bool WorldMap::fix_light(const Area& area) { return blocks_of(area).has_value(); }

}  // namespace keldra::headless
