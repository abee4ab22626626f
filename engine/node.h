#pragma once

#include "runtime/name.h"
#include "runtime/record.h"

namespace keldra {

/// The content of one map position. The name is also the node's content id in bulk buffers.
struct Node {
  Name name{};
  /// 0 to 255; read as the definition's `paramtype2` says.
  int param2 = 0;
  /// 0 to 255; the light, with the artificial part in the upper four bits.
  int param1 = 0;

  KELDRA_RECORD(name, param1, param2)

  friend bool operator==(const Node&, const Node&) = default;
};

}  // namespace keldra
