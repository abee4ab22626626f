#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

#include "runtime/name.h"
#include "runtime/record.h"
#include "runtime/value.h"

namespace keldra {

template <class T>
Value to_value(Arena& arena, const T& data, FieldScope scope = FieldScope::with_defaults);

namespace detail {

template <class T, template <class> class Template>
inline constexpr bool is_instance = false;
template <class T, template <class> class Template>
inline constexpr bool is_instance<Template<T>, Template> = true;

template <class Range>
Value range_to_value(Arena& arena, const Range& range, FieldScope scope) {
  Table& table = arena.new_table();
  for (const auto& item : range) {
    if constexpr (requires { item.second; }) {
      table.set(to_value(arena, item.first, scope), to_value(arena, item.second, scope));
    } else {
      table.append(to_value(arena, item, scope));
    }
  }
  return table;
}

}  // namespace detail

/// A table of the fields of `record` that have a value.
template <Record R>
Table& record_to_table(Arena& arena, const R& record, FieldScope scope = FieldScope::with_defaults) {
  Table& table = arena.new_table();
  for_each_field(record,
                 [&](std::string_view name, const auto& field) { table.set(name, to_value(arena, field, scope)); });
  return table;
}

/// Shows typed data as a `Value`: records under their field names, callbacks as true. A type that
/// has a form of its own gives it by a member `describe(Arena&, FieldScope)`.
template <class T>
Value to_value(Arena& arena, const T& data, FieldScope scope) {
  if constexpr (requires { data.describe(arena, scope); }) {
    return data.describe(arena, scope);
  } else if constexpr (detail::is_instance<T, Field>) {
    const bool shown = scope == FieldScope::own ? data.held() : data.has_value();
    return shown ? to_value(arena, *data, scope) : Value();
  } else if constexpr (detail::is_instance<T, std::optional>) {
    return data ? to_value(arena, *data, scope) : Value();
  } else if constexpr (detail::is_instance<T, Callback>) {
    return data ? Value(true) : Value();
  } else if constexpr (std::is_arithmetic_v<T>) {
    return data;
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    return std::string_view(data);
  } else if constexpr (NamedEnum<T>) {
    return to_string(data);
  } else if constexpr (Record<T>) {
    return record_to_table(arena, data, scope);
  } else {
    return detail::range_to_value(arena, data, scope);
  }
}

}  // namespace keldra
