#include "mods/default/functions/dig_up.h"

#include "runtime/scope_exit.h"

namespace keldra::default_ {

// Each dig calls this function again. Only the outermost call digs, so that a tall column needs no
// more stack than a short one.
void ColumnDigger::dig_up(Vector pos, Node node, WorldObject digger) {
  if (!digger) return;
  waiting_.push_back({.pos = pos.above(), .name = node.name, .digger = digger});
  if (digging_) return;

  digging_ = true;
  const ScopeExit finish([this] {
    digging_ = false;
    waiting_.clear();
  });
  while (!waiting_.empty()) {
    const Dig dig = waiting_.back();
    waiting_.pop_back();
    const Node found = core_.map.get_node(dig.pos);
    if (found.name == dig.name) core_.node_dig(dig.pos, found, dig.digger);
  }
}

}  // namespace keldra::default_
