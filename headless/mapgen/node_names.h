#pragma once

#include "headless/items/item_table.h"

namespace keldra::headless {

/// The node that a name or an alias stands for. Where it is not registered, that is `fallback`; the
/// empty name is one that the map generator leaves out.
inline Name real_node(const ItemTable& items, Name name, Name fallback = {}) {
  const NodeDef* def = items.find_node(name);
  return def ? *def->name : fallback;
}

}  // namespace keldra::headless
