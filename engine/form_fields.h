#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/text.h"

namespace keldra {

/// What a player submitted in a form. Any field may be missing or hold anything.
class FormFields : public TextMap<std::string> {
 public:
  using TextMap<std::string>::map;

  std::optional<std::string_view> get(std::string_view name) const {
    const auto found = find(name);
    return found == end() ? std::nullopt : std::optional<std::string_view>(found->second);
  }
};

}  // namespace keldra
