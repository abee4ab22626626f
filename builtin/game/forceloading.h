#pragma once

#include <cstdint>
#include <map>

#include "engine/game.h"

namespace keldra {

/// Keeps map blocks loaded for this run, for as long as anybody asks for them.
class Forceloading {
 public:
  explicit Forceloading(FrameworkCalls& engine) : blocks_(engine) {}

  /// False when the engine cannot keep the block that holds `pos`.
  bool forceload_block(Vector pos);
  /// Takes back one request.
  void forceload_free_block(Vector pos);

 private:
  FrameworkCalls& blocks_;
  std::map<std::int64_t, int> requests_;
};

}  // namespace keldra
