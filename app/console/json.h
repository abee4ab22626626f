#pragma once

#include <nlohmann/json.hpp>

#include "app/console/words.h"
#include "runtime/to_value.h"

namespace keldra::app {

/// Members stay in the order in which they were added.
using Json = nlohmann::ordered_json;

/// A table with nothing but a list is a list, any other an object. The value has no cycles.
Json value_to_json(const Value& value);

/// Typed data, as `to_value` shows it.
template <class T>
Json record_to_json(const T& data) {
  Arena arena;
  return value_to_json(to_value(arena, data));
}

inline Json position_to_json(Vector pos) { return {pos.x, pos.y, pos.z}; }

template <class T>
Json or_null(const std::optional<T>& value) {
  return value ? Json(*value) : Json();
}

/// The member that `path` leads to, by keys and by positions from 1; null when there is none.
const Json& pick_member(const Json& json, Words path);

/// One line without markup, in which whole numbers have no fraction.
std::string json_text(Json json);

}  // namespace keldra::app
