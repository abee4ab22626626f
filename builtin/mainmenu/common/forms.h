#pragma once

#include <string>
#include <string_view>

#include "engine/vector.h"

namespace keldra {

struct TextlistSpec {
  Vector2 position{};
  Vector2 size{};
  std::string_view name{};
  /// Lines are wrapped to be shorter than this.
  std::size_t textlen = 0;
  bool transparency = false;
};

/// A list element with the lines of `text` and an empty last row, none of them selected.
std::string text2textlist(const TextlistSpec& list, std::string_view text);

/// A whole form with a red button to confirm and one to cancel. The texts are translated and escaped.
std::string confirmation_formspec(std::string_view message, std::string_view confirm_id, std::string_view confirm_label,
                                  std::string_view cancel_id, std::string_view cancel_label);

}  // namespace keldra
