/*
 * Binds the translator for the text domain of the creative mod.
 */
#pragma once

#include "builtin/common/misc_helpers/translate.h"

namespace keldra::creative {

inline constexpr Translator S = get_translator("creative");

}  // namespace keldra::creative
