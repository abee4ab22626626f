#pragma once

#include "builtin/game/core.h"

namespace keldra::tnt {

/// What one explosion has torn loose; equal items share a stack.
class Drops {
 public:
  explicit Drops(Core& core) : core_(core) {}

  /// Some common items are lost now and then.
  void add(const ItemList& items);
  const ItemList& stacks() const { return stacks_; }

  /// Throws the items about, at most one full stack of each name.
  void eject(Vector centre, int radius) const;

 private:
  bool is_lost(Name item) const;
  void throw_about(const ItemStack& stack, Vector centre, int radius) const;
  Vector rand_pos(Vector centre, int radius) const;

  Core& core_;
  ItemList stacks_;
};

}  // namespace keldra::tnt
