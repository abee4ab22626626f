#pragma once

#include <optional>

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
  /// A column being dug: the node whose dig runs now, and the one that its `after_dig_node` asked for.
  struct Column {
    Vector digging{};
    std::optional<Dig> next{};
  };

  Core& core_;
  Column* column_ = nullptr;
};

}  // namespace keldra::default_
