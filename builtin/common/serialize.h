#pragma once

#include <string>
#include <string_view>

#include "runtime/value.h"

namespace keldra {

/// One text that begins with "return", from which `deserialize` gives back the same numbers, bytes,
/// sharing and cycles.
std::string serialize(const Value& value);

/// Parses data and never runs it. The value is nil for anything but a serialized text. With `safe`,
/// entries that hold functions are left out.
Document deserialize(std::string_view text, bool safe = false);

}  // namespace keldra
