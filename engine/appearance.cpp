#include "engine/appearance.h"

#include "runtime/to_value.h"

namespace keldra {

Value Box::describe(Arena& arena, FieldScope scope) const {
  return to_value(arena, std::array{x1, y1, z1, x2, y2, z2}, scope);
}

Value Boxes::describe(Arena& arena, FieldScope scope) const {
  if (boxes_.empty()) return {};
  return single_ ? to_value(arena, boxes_.front(), scope) : to_value(arena, boxes_, scope);
}

bool Tile::is_plain() const {
  int given = 0;
  for_each_field(*this, [&](std::string_view, const auto& field) { given += field.has_value() ? 1 : 0; });
  return !is_record_ && given == 1;
}

Value Tile::describe(Arena& arena, FieldScope scope) const {
  return is_plain() ? Value(*name) : to_value<TileDef>(arena, *this, scope);
}

Value SoundEntry::describe(Arena& arena, FieldScope scope) const {
  return gain ? Value(record_to_table(arena, *this, scope)) : Value(name);
}

}  // namespace keldra
