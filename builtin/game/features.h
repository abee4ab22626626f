#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace keldra {

/// What a mod may ask for by name before it relies on it.
inline constexpr std::array<std::string_view, 4> features = {"async_jobs", "item_wear_by_uses", "mod_storage",
                                                             "object_step_has_moveresult"};

constexpr bool has_feature(std::string_view name) { return std::ranges::find(features, name) != features.end(); }

}  // namespace keldra
