#pragma once

#include <string>
#include <string_view>

// The stand-in has no translation files, so every text resolves to its source language.
namespace keldra::headless {

/// `text` with its translation markup resolved; colours stay.
std::string resolve_translations(std::string_view text);

/// `text` with its translation markup resolved and its colour markup dropped.
std::string plain_text(std::string_view text);

}  // namespace keldra::headless
