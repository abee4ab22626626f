#pragma once

#include <string>
#include <string_view>

#include "runtime/value.h"

namespace keldra {

/// A value as one readable expression; with the empty `indent`, on one line.
std::string dump(const Value& value, std::string_view indent = "\t");

/// A value as assignment lines that would rebuild it.
std::string dump2(const Value& value, std::string_view name = "_");

}  // namespace keldra
