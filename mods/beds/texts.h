/*
 * One translator, bound to "beds", shared by whatever includes it.
 */
#pragma once

#include "builtin/common/misc_helpers/translate.h"

namespace keldra::beds {

inline constexpr Translator S = get_translator("beds");

}  // namespace keldra::beds
