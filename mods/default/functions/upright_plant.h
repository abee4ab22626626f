#pragma once

#include <string>

#include "engine/item_def.h"

namespace keldra::default_ {

/// A selection box that stands in the middle of the node's floor, in sixteenths of a node.
struct Outline {
  int half_width = 6;
  int top = 8;

  Box box() const;
};

/// A picture that stands upright, rustles, and can be walked through.
NodeDef upright_plant(const std::string& description, const std::string& picture, const Box& box, Groups groups);

}  // namespace keldra::default_
