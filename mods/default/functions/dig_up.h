#pragma once

#include <vector>

#include "builtin/game/core.h"

namespace keldra::default_ {

/// Fells plants that grow in columns.
class ColumnDigger {
 public:
  explicit ColumnDigger(Core& core) : core_(core) {}

  /// For an `after_dig_node`: has `digger` dig the node above `pos` too, if it is of the same kind.
  void dig_up(Vector pos, Node node, WorldObject digger);

 private:
  struct Dig {
    Vector pos;
    Name name;
    WorldObject digger;
  };

  Core& core_;
  std::vector<Dig> waiting_;
  bool digging_ = false;
};

}  // namespace keldra::default_
