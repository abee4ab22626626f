#pragma once

#include <string>

#include "engine/node.h"
#include "engine/vector.h"

namespace keldra {

/// An action that runs on matching nodes from time to time. Name lists take "group:" entries.
struct AbmSpec {
  std::string label{};
  Names nodenames{};
  /// When there are any, one of them must be among the 26 nodes around.
  Names neighbors{};
  double interval = 10;
  /// One in this many matching nodes is taken in each run.
  int chance = 50;
  bool catch_up = true;
  Callback<void(Vector pos, Node node)> action{};
  /// Set by registration.
  Name mod_origin{};
};

/// An action that runs once on the matching nodes of each block that was stored before the world
/// first knew its name.
struct LbmSpec {
  std::string label{};
  std::string name{};
  Names nodenames{};
  Callback<void(Vector pos, Node node)> action{};
  /// Set by registration.
  Name mod_origin{};
};

}  // namespace keldra
