/*
 * Moves blocks between the world file, the generator and the grid. Each request goes through
 * `fetch`, which takes a block from memory, restores its record or generates its chunk, and queues
 * the callbacks that follow; the public methods run that queue once their fetches are done.
 * Counted holds decide what may leave: unheld blocks wait in one list if they were asked for, and
 * in another if they only came along with a chunk. Unloading stores a block before it is taken
 * out.
 */
#include "headless/map/block_loader.h"

#include "runtime/scope_exit.h"

namespace keldra::headless {
namespace {

template <class ByPoint>
std::vector<Point> sorted_keys(const ByPoint& map) {
  // The keys are copied, so the map may change while the caller works through them, and sorted, so
  // the order does not depend on hashing.
  std::vector<Point> keys;
  keys.reserve(map.size());
  for (const auto& entry : map) keys.push_back(entry.first);
  std::ranges::sort(keys);
  return keys;
}

}  // namespace

void BlockLoader::start() {
  started_ = true;
  for (const Point pos : sorted_keys(holds_)) fetch(pos);
  run_callbacks();
}

void BlockLoader::load(const Cuboid& blocks) {
  within_world(blocks).for_each([this](Point pos) { fetch(pos); });
  run_callbacks();
}

void BlockLoader::hold(const Cuboid& blocks) {
  // Holds are counted before loading, or `fetch` would list the blocks as idle.
  within_world(blocks).for_each([this](Point pos) { ++holds_[pos]; });
  load(blocks);
}

EmergeAction BlockLoader::emerge(Point block) {
  // Nothing beyond the world is held, and `release` clips to the world as well. A block inside it
  // is held even if fetching it fails.
  if (!parts_.grid.world().blocks().contains(block)) return EmergeAction::cancelled;
  ++holds_[block];
  const EmergeAction action = fetch(block);
  run_callbacks();
  return action;
}

void BlockLoader::release(const Cuboid& blocks) {
  within_world(blocks).for_each([this](Point pos) {
    if (--holds_[pos] > 0) return;
    // An entry exists only while its count is above 0, so `contains` is enough to tell whether a
    // block is held.
    holds_.erase(pos);
    idle_.push_back(pos);
  });
}

void BlockLoader::erase(const Cuboid& blocks) {
  within_world(blocks).for_each([this](Point pos) {
    parts_.residents.discard_in(pos);
    parts_.file.erase(Shelf::blocks, pos.text());
    damaged_.erase(pos);
    if (auto block = parts_.grid.extract(pos)) erased_.push_back(std::move(block));
  });
  // A second pass, since generating one block fills its whole chunk but leaves existing blocks
  // alone. Within a single pass, blocks still to be erased would be kept at first, and their chunk
  // generated again later.
  within_world(blocks).for_each([this](Point pos) {
    if (holds_.contains(pos)) fetch(pos);
  });
  run_callbacks();
}

EmergeAction BlockLoader::fetch(Point pos) {
  if (!started_) return EmergeAction::cancelled;
  if (damaged_.contains(pos)) return EmergeAction::errored;

  EmergeAction action = EmergeAction::from_memory;
  if (!parts_.grid.find(pos)) {
    const auto record = parts_.file.read(Shelf::blocks, pos.text());
    if (record && !restore(pos, *record)) return EmergeAction::errored;
    if (!record) generate_around(pos);
    action = record ? EmergeAction::from_disk : EmergeAction::generated;
  }
  unasked_.erase(pos);
  // A block may be listed here more than once; `unload` skips it when it is already gone.
  if (!holds_.contains(pos)) idle_.push_back(pos);
  return action;
}

bool BlockLoader::restore(Point pos, std::string_view record) {
  int saved_in_run = 0;
  try {
    ByteReader in(record);
    saved_in_run = in.count();
    // The record is read in full before the grid is touched, so a damaged one leaves nothing
    // behind.
    parts_.grid.insert(pos, Block::read(in, parts_.items));
  } catch (const Error&) {
    parts_.log.error("The map block {} is damaged, and stays unloaded", pos.text());
    damaged_.insert(pos);
    return false;
  }
  parts_.timers.watch(pos, parts_.grid.view(pos));
  callbacks_.emplace_back([this, pos, saved_in_run] {
    parts_.modifiers.run_lbms(pos, saved_in_run);
    parts_.residents.wake_in(pos);
  });
  return true;
}

/// Generates the chunk that holds a block. Blocks of it that exist already are left as they are.
void BlockLoader::generate_around(Point pos) {
  const Cuboid blocks = parts_.generator.chunk_of(pos);
  GeneratedChunk chunk = parts_.generator.generate(blocks.nodes());

  std::vector<Point> fresh;
  within_world(blocks).for_each([&](Point block) {
    // A damaged block still has its record, so it is not replaced by a generated one either.
    if (parts_.grid.find(block) || parts_.file.read(Shelf::blocks, block.text())) return;
    parts_.grid.insert(block, chunk.nodes.cut(block));
    unasked_.insert(block);
    fresh.push_back(block);
  });
  for (auto& [kind, positions] : chunk.notices) {
    // Drops notices about blocks of this chunk that were kept, since what they tell of was not put
    // there. Notices outside the chunk stay.
    std::erase_if(positions, [&](Vector at) {
      const Point block = block_of(node_at(at));
      return blocks.contains(block) && std::ranges::find(fresh, block) == fresh.end();
    });
  }

  callbacks_.emplace_back([this, blocks, fresh, seed = chunk.blockseed, notices = std::move(chunk.notices)] {
    parts_.generator.set_gen_notices(notices);
    parts_.game.guard([&] { parts_.game->on_generated(blocks.nodes().area(), seed); });
    parts_.generator.set_gen_notices({});
    for (const Point block : fresh) parts_.residents.wake_in(block);
  });
}

/// What a callback loads waits for its turn, so that no chunk's callbacks run inside another's.
void BlockLoader::run_callbacks() {
  if (std::exchange(running_callbacks_, true)) return;
  const ScopeExit done([this] { running_callbacks_ = false; });
  while (!callbacks_.empty()) {
    // Taken off the queue before it runs, because the callback may itself append to the queue.
    const auto callback = std::move(callbacks_.front());
    callbacks_.pop_front();
    callback();
  }
}

void BlockLoader::settle() {
  erased_.clear();
  if (unasked_.empty()) return;
  std::vector<Point> candidates(unasked_.begin(), unasked_.end());
  unasked_ = {};
  unload(candidates);
}

void BlockLoader::unload_idle() { unload(idle_); }

void BlockLoader::unload(std::vector<Point>& candidates) {
  if (candidates.empty()) return;
  for (const Point pos : candidates) {
    Block* block = parts_.grid.find(pos);
    if (!block || holds_.contains(pos)) continue;
    store(pos, *block);
    parts_.grid.extract(pos);
  }
  candidates.clear();
  // Comes after all the blocks are out of the grid, as it goes by what is no longer loaded.
  parts_.residents.store_unloaded();
}

void BlockLoader::reload() {
  save();
  const std::vector<Point> loaded = sorted_keys(parts_.grid.blocks());
  for (const Point pos : loaded) parts_.grid.extract(pos);
  parts_.residents.store_unloaded();
  for (const Point pos : loaded) fetch(pos);
  run_callbacks();
}

void BlockLoader::save() {
  for (const auto& [pos, block] : parts_.grid.blocks()) store(pos, *block);
}

void BlockLoader::store(Point pos, Block& block) {
  if (!block.changed) return;
  block.drop_empty_metadata();
  ByteWriter out;
  // The run number stands before the block, where `restore` reads it to choose the LBMs that are
  // due.
  out.count(parts_.calendar.run_number());
  block.write(out);
  parts_.file.write(Shelf::blocks, pos.text(), out.bytes());
  block.changed = false;
}

}  // namespace keldra::headless
