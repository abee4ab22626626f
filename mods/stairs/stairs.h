#pragma once

#include <optional>
#include <string>

#include "builtin/game/core.h"

namespace keldra::stairs {

inline constexpr Translator S = get_translator("stairs");

/// What the four shapes of one material share.
struct Material {
  /// The end of the node names: "wood" gives "stairs:stair_wood".
  std::string subname{};
  /// The block that the shapes are crafted from. They take their light, transparency and worth as
  /// a fuel from it, so it and its fuel recipe are registered first.
  std::optional<Name> recipeitem{};
  Groups groups{};
  Tiles images{};
  Field<NodeSounds> sounds{};
  bool worldaligntex = false;
};

struct Shape;

/// Makes stairs, corner stairs and slabs of full blocks. Whoever calls, the nodes are named "stairs:".
class Stairs : Pinned {
 public:
  explicit Stairs(Core& core);

  void register_stair(const Material& material, const std::string& description);
  void register_slab(const Material& material, const std::string& description);
  /// Without a `full_description`, "Inner " or "Outer " is put before `description`.
  void register_stair_inner(const Material& material, const std::string& description,
                            const std::optional<std::string>& full_description = {});
  void register_stair_outer(const Material& material, const std::string& description,
                            const std::optional<std::string>& full_description = {});

  /// All four shapes.
  void register_stair_and_slab(const Material& material, const std::string& desc_stair, const std::string& desc_slab,
                               const std::optional<std::string>& desc_stair_inner = {},
                               const std::optional<std::string>& desc_stair_outer = {});

 private:
  void register_shape(const Shape& shape, const Material& material, const std::string& description);
  /// In the namespace "stairs", whoever calls; with a warning when the name is taken.
  void register_node(Name name, NodeDef def);

  Core& core_;
  /// Whether the separately named upside-down nodes of older worlds are converted.
  bool replace_older_;
};

}  // namespace keldra::stairs
