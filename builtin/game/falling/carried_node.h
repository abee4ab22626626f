#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/inventory.h"
#include "engine/node.h"

namespace keldra {

/// A node on its way down, with all that was stored with it.
struct CarriedNode {
  Node node{};
  /// Its level when it began to fall; 0 when that is not known.
  int level = 0;
  NodeMetadataTable meta{};

  std::string to_staticdata() const;
  /// Also reads the two older forms, a bare node record and a bare name. Nothing when the text
  /// names no node.
  static std::optional<CarriedNode> from_staticdata(std::string_view staticdata);
};

}  // namespace keldra
