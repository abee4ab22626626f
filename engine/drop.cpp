/*
 * Describes a drop as its table if it has one, else as its item; a lone tool group loses its list.
 */
#include "engine/drop.h"

#include "runtime/to_value.h"

namespace keldra {

Value ToolGroups::describe(Arena& arena, FieldScope scope) const {
  return all_of.size() == 1 ? to_value(arena, all_of.front(), scope) : to_value(arena, all_of, scope);
}

Value Drop::describe(Arena& arena, FieldScope scope) const {
  return table ? to_value(arena, *table, scope) : to_value(arena, item, scope);
}

}  // namespace keldra
