#pragma once

#include <string>
#include <string_view>

#include "mods/default/default.h"
#include "mods/default/functions/sounds.h"
#include "mods/default/functions/upright_plant.h"
#include "mods/default/naming.h"
#include "mods/default/trees/saplings.h"

// The kinds of node that the families of the catalogue start from. A `name` is the node's own, without
// the prefix, and also names its texture.
namespace keldra::default_ {

enum class Make {
  /// Ground content: caves are carved through it.
  natural,
  built,
  /// Built, and laid the same way wherever its placer stands.
  brick,
};

struct BlockRow {
  const char* name = "";
  const char* description = "";
  Groups groups{};
  Make make = Make::natural;
  Field<Drop> drop{};
  /// Those of stone unless given.
  Field<NodeSounds> sounds{};
  /// The block's own texture unless given.
  Field<Tiles> tiles{};
  Field<bool> legacy_mineral{};
};

/// A full cube.
NodeDef block(const BlockRow& row);
void register_block(Core& core, const BlockRow& row);

NodeDef plant(std::string_view name, std::string_view description, Outline outline, Groups groups);

struct SaplingRow {
  const char* name = "";
  const char* description = "";
  Outline outline{};
  int flammable = 2;
  GrowthBox growth{};
};

void register_sapling(Core& core, Default& base, const SaplingRow& row);

NodeDef foliage(std::string_view description, const std::string& texture);
/// Foliage that can be placed for good, and yields `sapling` in place of itself once in `rarity` digs.
NodeDef leaves(Default& base, std::string_view name, std::string_view description, std::string_view sapling,
               int rarity);

/// Something flat that is fixed to a wall, a floor or a ceiling, and is not in the way.
NodeDef wall_fixture(std::string_view description, const std::string& image, Groups groups, NodeSounds sounds);

/// `rare` once in `rarity` digs, else `usual`.
Drop rarely(Name rare, int rarity, Name usual);

/// Makes the node lie along the direction in which it is placed, as a trunk does.
void place_lengthwise(Core& core, NodeDef& def);

}  // namespace keldra::default_
