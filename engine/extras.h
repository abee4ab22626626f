#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "runtime/to_value.h"

namespace keldra {

/// The fields that mods add to an item definition: one record for each type.
///
///     struct Edible { int calories = 0; KELDRA_RECORD(calories) };
///     core.override_item("default:apple", {.extras = {Edible{52}}});
///     if (const Edible* edible = def.extras.find<Edible>()) ...
class Extras {
 public:
  Extras() = default;

  template <Record... Records>
  Extras(Records... records) {
    (set(std::move(records)), ...);
  }

  template <Record R>
  const R* find() const {
    return static_cast<const R*>(find(typeid(R)));
  }

  template <Record R>
  void set(R record) {
    put({.type = &typeid(R),
         .record = std::make_shared<const R>(std::move(record)),
         .describe = [](Arena& arena, const void* data) -> const Table& {
           return record_to_table(arena, *static_cast<const R*>(data));
         }});
  }

  /// Adds the records of `more`, each in place of one of the same type.
  void merge(const Extras& more);
  /// Writes the fields of every record into `table`.
  void describe_into(Arena& arena, Table& table) const;

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    std::shared_ptr<const void> record;
    const Table& (*describe)(Arena&, const void*) = nullptr;
  };

  const void* find(const std::type_info& type) const;
  void put(const Slot& slot);

  std::vector<Slot> slots_;
};

}  // namespace keldra
