#pragma once

#include "engine/item_def.h"

namespace keldra {

class Core;

/// What the hooks of these names do until they are replaced; call them through `core`.
namespace standard {
void node_punch(Core& core, Vector pos, Node node, WorldObject puncher, const PointedThing& pointed);
bool node_dig(Core& core, Vector pos, Node node, WorldObject digger);
}  // namespace standard

}  // namespace keldra
