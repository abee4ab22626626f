#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "runtime/field.h"

/// Lists the fields of an aggregate, once, for everything that walks them: defaults, overrides,
/// builders and `to_value`.
#define KELDRA_RECORD(...)                                      \
  static constexpr std::string_view field_names = #__VA_ARGS__; \
  template <class F>                                            \
  void with_fields(F&& use) {                                   \
    use(__VA_ARGS__);                                           \
  }                                                             \
  template <class F>                                            \
  void with_fields(F&& use) const {                             \
    use(__VA_ARGS__);                                           \
  }

/// Declares an enumeration whose values have their own names as texts.
#define KELDRA_ENUM(Enum, ...)                    \
  enum class Enum : std::uint8_t { __VA_ARGS__ }; \
  constexpr std::string_view enumerator_names(Enum) { return #__VA_ARGS__; }

namespace keldra {

template <class T>
concept Record = requires { T::field_names; };

template <class T>
concept NamedEnum = requires(T value) { enumerator_names(value); };

namespace detail {

/// Cuts the first name off "a, b_, c", less the underscore that keeps a name from being a keyword.
constexpr std::string_view take_name(std::string_view& names) {
  const std::size_t comma = names.find(',');
  std::string_view name = names.substr(0, comma);
  names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 2);
  if (name.ends_with('_')) name.remove_suffix(1);
  return name;
}

}  // namespace detail

template <NamedEnum Enum>
constexpr std::string_view to_string(Enum value) {
  std::string_view names = enumerator_names(value);
  for (int skipped = 0; skipped < static_cast<int>(value); ++skipped) detail::take_name(names);
  return detail::take_name(names);
}

template <NamedEnum Enum>
constexpr std::optional<Enum> enum_from_string(std::string_view text) {
  std::string_view names = enumerator_names(Enum{});
  for (int index = 0; !names.empty(); ++index) {
    if (detail::take_name(names) == text) return static_cast<Enum>(index);
  }
  return std::nullopt;
}

/// Calls `visit(name, field)` for each field, in order.
template <class R, class Visit>
void for_each_field(R& record, Visit visit) {
  std::string_view names = R::field_names;
  record.with_fields([&](auto&... fields) { (visit(detail::take_name(names), fields), ...); });
}

/// Calls `visit(field of a, same field of b)` for each field, in order.
template <Record R, class Visit>
void for_each_field_pair(R& a, const R& b, Visit visit) {
  a.with_fields([&](auto&... ours) { b.with_fields([&](const auto&... theirs) { (visit(ours, theirs), ...); }); });
}

/// Writes every field that `changes` holds into `record`.
template <Record R>
void override_fields(R& record, const R& changes) {
  for_each_field_pair(record, changes, [](auto& field, const auto& change) {
    if (change.held()) field = change;
  });
}

/// Gives `record` the fields of `more` that it does not hold yet, as its own: what a builder does.
template <Record R>
void complete_fields(R& record, const R& more) {
  for_each_field_pair(record, more, [](auto& field, const auto& offered) {
    if (!field.held() && offered.held()) field = offered;
  });
}

/// Makes `record` fall back on `defaults` for the fields that it does not hold.
template <Record R>
void inherit_fields(R& record, const R& defaults) {
  for_each_field_pair(record, defaults, [](auto& field, const auto& fallback) { field.inherit(fallback); });
}

}  // namespace keldra
