/*
 * Copies item definitions and aliases out of the game's tables and fills a fresh worker
 * environment from that copy. Fields are changed on the copies, so the game's own definitions stay
 * as they are.
 */
#include "builtin/async/game.h"

#include "runtime/error.h"

namespace keldra {
namespace {

template <class T>
void keep_for_worker(Field<T>& field) {
  if (!field.held()) {
    field = {};
  } else if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, T>) {
    // Class types that can make a bool, such as std::function, are treated as callbacks. An unset
    // one stays unset, so a test for its presence gives the same answer in the worker.
    if (field) field = [] { fail("A definition's callbacks cannot be called in a worker"); };
  }
}

}  // namespace

TransferredGlobals get_globals_to_transfer(const ItemTables& items) {
  TransferredGlobals globals{.registered_aliases = {items.registered_aliases.begin(), items.registered_aliases.end()}};
  for (const ItemDef* def : items.registered_items) {
    ItemDef& copy = globals.registered_items.emplace_back(*def);
    for_each_field(copy, [](std::string_view, auto& field) { keep_for_worker(field); });
  }
  return globals;
}

GameWorker::GameWorker(const Host& host, const TransferredGlobals& transferred) : Environment(host) {
  log.info("Initializing asynchronous environment (game)");
  for (const ItemDef& def : transferred.registered_items) enter(def);
  for (const auto& [alias, target] : transferred.registered_aliases) set_alias(alias, target);
}

}  // namespace keldra
