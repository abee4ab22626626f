/*
 * Holds records of different types behind type-erased slots, at most one for each type, since
 * every addition passes through `put`.
 */
#include "engine/extras.h"

namespace keldra {

const void* Extras::find(const std::type_info& type) const {
  for (const Slot& slot : slots_) {
    if (*slot.type == type) return slot.record.get();
  }
  return nullptr;
}

// A replaced record moves to the end, so its fields are then written last.
void Extras::put(const Slot& slot) {
  std::erase_if(slots_, [&](const Slot& old) { return *old.type == *slot.type; });
  slots_.push_back(slot);
}

void Extras::merge(const Extras& more) {
  for (const Slot& slot : more.slots_) put(slot);
}

void Extras::describe_into(Arena& arena, Table& table) const {
  for (const Slot& slot : slots_) {
    for (const auto& [name, value] : slot.describe(arena, slot.record.get()).entries()) table.set(name, value);
  }
}

}  // namespace keldra
