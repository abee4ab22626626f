#pragma once

#include <vector>

#include "engine/item_def.h"

namespace keldra {

class Core;

/// A node that has been dug, and what its dig callbacks are to be given.
struct DugNode {
  Vector pos{};
  Node node{};
  WorldObject digger{};
};

/// Digs with `core.node_dig`, but leaves the dig callbacks of that one dig to the caller: they are
/// appended to `held` instead of run. For a caller that digs a chain of nodes without nesting, and
/// runs the callbacks afterwards in the order that nested digs would have.
bool dig_holding_callbacks(Core& core, Vector pos, Node node, WorldObject digger, std::vector<DugNode>& held);

/// The walk of `registered_on_dignodes` with which a dig ends.
void run_dig_callbacks(Core& core, const DugNode& dug);

/// What the hooks of these names do until they are replaced; call them through `core`.
namespace standard {
void node_punch(Core& core, Vector pos, Node node, WorldObject puncher, const PointedThing& pointed);
bool node_dig(Core& core, Vector pos, Node node, WorldObject digger);
}  // namespace standard

}  // namespace keldra
