/*
 * Keeps the nodes of a block as indices into a palette whose entries count the cells that use
 * them. Once one kind fills the block the indices are dropped, and the first differing node brings
 * them back. Building and editing share one palette lookup, after which the caller adjusts the
 * counts. Writing and reading mirror each other: nodes, then metadata, then timers.
 */
#include "headless/map/block.h"

namespace keldra::headless {
namespace {

constexpr int max_param = 255;

}  // namespace

Block::Block(const std::vector<Node>& nodes, const Cells& cells) : cells_(std::make_unique<Cells>()) {
  // Goes run by run, so the palette is searched once for a run and not for each cell. The count is
  // raised before the next search, or the entry would still pass for a free one.
  for (int start = 0, end = 0; start < block_volume; start = end) {
    const std::uint16_t kind = cells[start];
    while (end < block_volume && cells[end] == kind) ++end;
    Node node = nodes[kind];
    node.param2 &= max_param;
    const std::uint16_t entry = palette_entry_for(node);
    palette_[entry].count += end - start;
    std::fill(cells_->begin() + start, cells_->begin() + end, entry);
  }
  if (palette_.size() == 1) cells_.reset();
}

void Block::set(int cell, Node node) {
  node.param1 &= max_param;
  node.param2 &= max_param;
  if (get(cell) == node) return;
  // The new cells are all zero, and 0 is the one entry of a uniform block.
  if (!cells_) cells_ = std::make_unique<Cells>();

  ++edits_;
  std::uint16_t& entry = (*cells_)[cell];
  // The old kind gives up its count first, so that an entry losing its last cell can be reused at
  // once. With 4095 cells of stone and one of air, turning the air into dirt takes over the entry
  // of the air.
  --palette_[entry].count;
  entry = palette_entry_for(node);
  changed = true;
  if (++palette_[entry].count < block_volume) return;
  palette_.assign(1, {node, block_volume});
  cells_.reset();
}

std::uint16_t Block::palette_entry_for(Node node) {
  // An equal entry is preferred, then a free one, then a new one at the end. Its count is left to
  // the caller.
  auto entry = std::ranges::find(palette_, node, &Kind::node);
  if (entry == palette_.end()) entry = std::ranges::find(palette_, 0, &Kind::count);
  if (entry == palette_.end()) entry = palette_.emplace(entry);
  entry->node = node;
  return static_cast<std::uint16_t>(entry - palette_.begin());
}

void Block::clear_state(int cell) {
  if (NodeMetadata* meta = find_in(metadata, cell)) meta->from_table({});
  timers.erase(cell);
  changed = true;
}

void Block::resolve_aliases(const ItemTable& items) {
  ++edits_;
  for (Kind& kind : palette_) kind.node.name = items.resolve_alias(kind.node.name);
}

void Block::drop_empty_metadata() {
  std::erase_if(metadata, [](const auto& entry) {
    return entry.second.fields().empty() && entry.second.get_inventory().get_lists().empty();
  });
}

void Block::write(ByteWriter& out) const {
  write_nodes(out);
  out.count(metadata.size());
  for (const auto& [cell, meta] : metadata) {
    out.count(cell);
    out.fields(meta.fields());
    out.lists(meta.get_inventory().get_lists());
  }
  out.count(timers.size());
  for (const auto& [cell, timer] : timers) {
    out.count(cell);
    out.number(timer.started);
    out.number(timer.timeout);
  }
}

std::unique_ptr<Block> Block::read(ByteReader& in, const ItemTable& items) {
  auto block = read_nodes(in);
  block->resolve_aliases(items);
  for (int left = in.count(block_volume); left > 0; --left) {
    NodeMetadata& meta = block->metadata.try_emplace(in.count(block_volume - 1), &items).first->second;
    meta.from_table({.fields = in.fields(), .inventory = in.lists()});
  }
  for (int left = in.count(block_volume); left > 0; --left) {
    const int cell = in.count(block_volume - 1);
    block->timers[cell] = {.started = in.number(), .timeout = in.number()};
  }
  // A new block starts out as changed, but one just read need not be stored again.
  block->changed = false;
  return block;
}

/// The palette; then, unless it has one entry, runs of equal cells.
void Block::write_nodes(ByteWriter& out) const {
  // Free entries are written too, since cells refer to entries by position.
  out.count(palette_.size());
  for (const Kind& kind : palette_) {
    out.text(kind.node.name);
    out.count(kind.node.param2);
    out.count(kind.node.param1);
  }
  if (!cells_) return;
  for (auto run = cells_->begin(); run != cells_->end();) {
    const auto end = std::find_if(run, cells_->end(), [entry = *run](std::uint16_t other) { return other != entry; });
    out.count(*run);
    out.count(end - run);
    run = end;
  }
}

std::unique_ptr<Block> Block::read_nodes(ByteReader& in) {
  const int kinds = in.count(block_volume);
  std::vector<Kind> palette(kinds);
  for (Kind& kind : palette) kind.node = {Name(in.text()), in.count(max_param), in.count(max_param)};
  if (palette.empty()) fail_damaged_record();

  auto block = std::make_unique<Block>(palette.front().node);
  if (kinds == 1) return block;
  block->cells_ = std::make_unique<Cells>();
  // The record holds no counts, so they are added up from the runs.
  for (int cell = 0; cell < block_volume;) {
    const int entry = in.count(kinds - 1);
    const int length = in.count(block_volume - cell);
    std::fill_n(block->cells_->begin() + cell, length, static_cast<std::uint16_t>(entry));
    palette[entry].count += length;
    cell += length;
  }
  block->palette_ = std::move(palette);
  return block;
}

}  // namespace keldra::headless
