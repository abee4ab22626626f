#pragma once

#include <vector>

#include "builtin/common/environment.h"
#include "builtin/game/async.h"
#include "builtin/game/register/item_tables.h"

namespace keldra {

/// The items and aliases that a worker starts from. A definition has only its own fields, and its
/// callbacks are there to be seen, not called.
struct TransferredGlobals {
  std::vector<ItemDef> registered_items{};
  std::vector<AliasMap::Entry> registered_aliases{};
};

TransferredGlobals get_globals_to_transfer(const ItemTables& items);

/// The core of a worker environment of the game. Later changes in the game do not reach it.
class GameWorker : public Worker, public Environment, public ItemTables {
 public:
  GameWorker(const Host& host, const TransferredGlobals& transferred);

  PackedValues job_processor(AsyncJobs::JobFunction function, const PackedValues& params) {
    return function(*this, params.values);
  }
};

}  // namespace keldra
