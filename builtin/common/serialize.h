#pragma once

#include <string>
#include <string_view>

#include "runtime/value.h"

// The serialized form is "return " and a literal: `return {"b", true, x = -2.5, ["a b"] = 1/0}`.
// A function is `loadstring("name")`. Tables are numbered as they first appear, and `@2` is the
// second one again. Where a table would nest too deeply it first appears as its number alone; the
// contents of such tables follow the value in their order, each after a semicolon.
namespace keldra {

inline constexpr std::size_t max_serialized_size = std::size_t{32} << 20U;
inline constexpr int max_serialized_nesting = 200;

/// One text that begins with "return", from which `deserialize` gives back the same numbers, bytes,
/// sharing and cycles. Fails when it would be longer than `max_serialized_size`.
std::string serialize(const Value& value);

/// Parses data and never runs it. The value is nil for anything but a serialized text. With `safe`,
/// entries that hold functions are left out.
Document deserialize(std::string_view text, bool safe = false);

}  // namespace keldra
