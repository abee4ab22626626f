#pragma once

#include "engine/crafting.h"
#include "engine/item_def.h"

namespace keldra::beds {

/// Something that the foot end and the head end each have.
template <class T>
struct Halves {
  T bottom{};
  T top{};
};

struct BedDef {
  std::string description{};
  std::string inventory_image{};
  std::string wield_image{};
  Halves<Tiles> tiles{};
  Halves<Boxes> nodebox{};
  /// The foot end's; it covers the head end too.
  Box selectionbox{};
  std::vector<Names> recipe{};
  /// Those of wood unless they are given.
  std::optional<NodeSounds> sounds{};
};

BedDef fancy_bed();
BedDef simple_bed();

}  // namespace keldra::beds
