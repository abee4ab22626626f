#pragma once

#include <filesystem>
#include <string_view>

#include "builtin/game/core.h"

// The trees and bushes that are placed from schematic files, each around a sapling at `pos`.
namespace keldra::default_ {

/// Where the mod keeps a file such as "bush.kqs".
std::filesystem::path schematic_path(const Core& core, std::string_view file);

void grow_new_apple_tree(Core& core, Vector pos);
void grow_new_jungle_tree(Core& core, Vector pos);
void grow_new_emergent_jungle_tree(Core& core, Vector pos);
void grow_new_pine_tree(Core& core, Vector pos);
void grow_new_snowy_pine_tree(Core& core, Vector pos);
void grow_new_acacia_tree(Core& core, Vector pos);
void grow_new_aspen_tree(Core& core, Vector pos);
void grow_bush(Core& core, Vector pos);
void grow_blueberry_bush(Core& core, Vector pos);
void grow_acacia_bush(Core& core, Vector pos);
void grow_pine_bush(Core& core, Vector pos);
void grow_large_cactus(Core& core, Vector pos);

}  // namespace keldra::default_
