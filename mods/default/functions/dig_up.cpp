#include "mods/default/functions/dig_up.h"

#include "builtin/game/item/digging.h"
#include "runtime/scope_exit.h"

namespace keldra::default_ {

// Each dig calls this function again, from its `after_dig_node`. Digging the next node there would
// nest one dig in another for every node of the column, so the first call digs them all in a loop
// instead, holding back their dig callbacks, and then runs those as the nested digs would have: the
// top node's first. A tall column then needs no more stack than a short one.
void ColumnDigger::dig_up(Vector pos, Node node, WorldObject digger) {
  if (!digger) return;
  const Dig above{.pos = pos.above(), .name = node.name, .digger = digger};
  if (column_ && column_->digging == pos) {
    column_->next = above;
    return;
  }

  std::vector<DugNode> dug;
  {
    Column column{.next = above};
    const ScopeExit restore([this, outer = std::exchange(column_, &column)] { column_ = outer; });
    while (const auto dig = std::exchange(column.next, std::nullopt)) {
      const Node found = core_.map.get_node(dig->pos);
      if (found.name != dig->name) break;
      column.digging = dig->pos;
      dig_holding_callbacks(core_, dig->pos, found, dig->digger, dug);
    }
  }
  for (auto it = dug.rbegin(); it != dug.rend(); ++it) run_dig_callbacks(core_, *it);
}

}  // namespace keldra::default_
