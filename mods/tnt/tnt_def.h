#pragma once

#include <optional>
#include <string>

#include "builtin/common/misc_helpers/translate.h"

namespace keldra::tnt {

inline constexpr Translator S = get_translator("tnt");

/// Texture names; one that is empty is made from the TNT's own name.
struct TntTiles {
  std::string top{};
  std::string bottom{};
  std::string side{};
  std::string burning{};
};

/// A kind of explosive: what `register_tnt` makes a block of, and what `boom` sets off.
struct TntDef {
  /// With its mod's prefix, or bare for the namespace "tnt".
  std::string name{};
  std::string description{};
  /// Of one charge. `register_tnt` requires it; `boom` takes 1 without it.
  std::optional<double> radius{};
  /// How far objects are hurt and pushed; twice the radius unless it is given.
  std::optional<double> damage_radius{};
  TntTiles tiles{};
  /// The position need not hold TNT: the blast counts as one charge by itself.
  bool explode_center = false;
  bool ignore_protection = false;
  /// Nodes that have `on_blast` go like any other.
  bool ignore_on_blast = false;
  bool disable_drops = false;
  std::string sound = "tnt_explode";
};

}  // namespace keldra::tnt
