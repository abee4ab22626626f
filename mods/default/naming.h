#pragma once

#include <string>
#include <string_view>

#include "runtime/name.h"
#include "runtime/text.h"

// What follows from an item's own name, such as "stone".
namespace keldra::default_ {

/// "default:stone"
inline Name full_name(std::string_view own_name) { return Name(concat("default:", own_name)); }

/// "default_stone.png"; `variant` goes before the extension.
inline std::string texture_of(std::string_view own_name, std::string_view variant = "") {
  return concat("default_", own_name, variant, ".png");
}

}  // namespace keldra::default_
