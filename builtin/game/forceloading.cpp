/*
 * Counts requests for each map block and calls the engine just for the first and the last.
 */
#include "builtin/game/forceloading.h"

#include "builtin/game/misc_s.h"

namespace keldra {
namespace {

constexpr double block_size = 16;

// Flooring keeps negative positions apart: x = -1 is in block -1, x = 15 in block 0.
std::int64_t block_key(Vector pos) { return hash_node_position((pos.round() / block_size).floor()); }

}  // namespace

bool Forceloading::forceload_block(Vector pos) {
  const std::int64_t key = block_key(pos);
  // A refused block is not counted.
  if (!requests_.contains(key) && !blocks_.forceload_block_raw(pos)) return false;
  ++requests_[key];
  return true;
}

void Forceloading::forceload_free_block(Vector pos) {
  const auto entry = requests_.find(block_key(pos));
  if (entry == requests_.end() || --entry->second > 0) return;
  requests_.erase(entry);
  blocks_.forceload_free_block_raw(pos);
}

}  // namespace keldra
