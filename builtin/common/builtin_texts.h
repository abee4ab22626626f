#pragma once

#include "builtin/common/misc_helpers/translate.h"

namespace keldra::builtin_texts {

/// The translator of the framework's own texts.
inline constexpr Translator S = get_translator("__builtin");

}  // namespace keldra::builtin_texts
