#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "builtin/game/core.h"
#include "mods/doors/doors.h"

namespace keldra::xpanes {

struct PaneTextures {
  std::string face{};
  std::string edge{};
};

struct PaneDef {
  std::string description{};
  PaneTextures textures{};
  std::string inventory_image{};
  std::string wield_image{};
  Field<NodeSounds> sounds{};
  Groups groups{};
  /// Makes 16 panes.
  std::vector<Names> recipe{};
  /// Blends half-transparent pixels, in place of clipping them.
  bool use_texture_alpha = false;
};

/// Thin panes that join their neighbours. Each material is two nodes: a flat one for straight runs,
/// and a post with arms for corners and crossings.
class Xpanes : Pinned {
 public:
  /// With `doors`, there are also a door and a trapdoor of steel bars.
  Xpanes(Core& core, doors::Doors* doors);

  /// Whoever calls, the nodes are "xpanes:NAME_flat" and "xpanes:NAME".
  void register_pane(std::string_view name, const PaneDef& def);

 private:
  struct Forms {
    Name flat{};
    Name connected{};
  };

  void update_pane(Vector pos);
  void update_neighbours(Vector pos);
  bool is_pane(Name name) const;

  Core& core_;
  /// By the name of either form.
  NameMap<Forms> forms_;
};

}  // namespace keldra::xpanes
