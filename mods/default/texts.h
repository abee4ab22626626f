/*
 * Supplies the translator S for strings in the "default" text domain.
 */
#pragma once

#include "builtin/common/misc_helpers/translate.h"

namespace keldra::default_ {

inline constexpr Translator S = get_translator("default");

}  // namespace keldra::default_
