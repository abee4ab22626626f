/*
 * Layers one item definition over another, declared fields and extras alike.
 */
#include "engine/item_def.h"

namespace keldra {

void ItemDef::override_with(const ItemDef& changes) {
  override_fields(*this, changes);
  extras.merge(changes.extras);
}

void ItemDef::complete_with(const ItemDef& more) {
  complete_fields(*this, more);
  Extras merged = more.extras;
  // The argument of a merge wins, so this definition's own extras go in last.
  merged.merge(extras);
  extras = std::move(merged);
}

Value ItemDef::describe(Arena& arena, FieldScope scope) const {
  Table& table = record_to_table(arena, *this, scope);
  extras.describe_into(arena, table);
  return table;
}

}  // namespace keldra
