#pragma once

#include <optional>
#include <string>
#include <vector>

#include "builtin/common/misc_helpers/translate.h"
#include "engine/item_def.h"

namespace keldra::farming {

inline constexpr Translator S = get_translator("farming");

/// The ratings of the group "soil".
namespace soil_rating {
inline constexpr int tillable = 1;
inline constexpr int dry_farmland = 2;
inline constexpr int wet_farmland = 3;
}  // namespace soil_rating

inline const Name soil_group = "soil";
inline const Name seed_group = "seed";
inline const Name plant_group = "plant";

/// The nodes that a piece of ground moves between.
struct Soil {
  /// What farmland turns back into.
  Name base{};
  Name dry{};
  Name wet{};

  KELDRA_RECORD(base, dry, wet)
};

/// Among the extras of tillable ground and of farmland.
struct SoilField {
  Soil soil{};

  KELDRA_RECORD(soil)
};

/// Among the extras of seeds and growth stages.
struct Growth {
  /// Lacking on the last stage.
  Field<Name> next_plant{};
  int minlight = 0;
  int maxlight = 0;
  /// Seeds only.
  Field<Names> fertility{};

  KELDRA_RECORD(next_plant, minlight, maxlight, fertility)
};

struct HoeDef {
  std::string description = S("Hoe");
  std::string inventory_image = "unknown_item.png";
  int max_uses = 30;
  Field<Groups> groups{};
  std::vector<Names> recipe{};
  /// For the usual shape of a hoe, when there is no `recipe`.
  std::optional<Name> material{};
};

struct PlantDef {
  /// Of the seed.
  std::string description = S("Seed");
  /// The crop's short name with a capital, when not given.
  std::optional<std::string> harvest_description{};
  /// Of the seed.
  std::string inventory_image = "unknown_item.png";
  /// The number of growth stages; without it nothing is registered.
  std::optional<int> steps{};
  int minlight = 1;
  int maxlight = 14;
  /// The seed sprouts on a node that is in one of these groups.
  Names fertility{};
  /// Of the harvest item.
  Groups groups{{"flammable", 2}};
  Field<ParamType2> paramtype2{};
  Field<int> place_param2{};
};

struct PlantNames {
  Name seed{};
  Name harvest{};
};

}  // namespace keldra::farming
