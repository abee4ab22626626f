#pragma once

#include "engine/item_def.h"

namespace keldra::headless {

/// How high a leveled node or a liquid stands; 0 for any other node.
int level_of(Node node, const NodeDef& def);
int max_level_of(const NodeDef& def);

/// `node` at another level, as far as its `param2` holds one.
Node with_level(Node node, const NodeDef& def, int level);

}  // namespace keldra::headless
