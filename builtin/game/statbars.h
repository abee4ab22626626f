#pragma once

#include <optional>
#include <string_view>

#include "engine/game.h"

namespace keldra {

class Core;

/// Draws each player's health and breath bars, and keeps them up to date.
class Statbars : Pinned {
 public:
  explicit Statbars(Core& core);

  /// Replaces the definition of the "health" or "breath" bar, and redraws the bars that are shown.
  bool replace(std::string_view hud_name, HudElement definition);

 private:
  struct ShownBars {
    std::optional<HudId> health;
    std::optional<HudId> breath;
  };

  void update(WorldObject player);
  void update_health(WorldObject player, std::optional<HudId>& bar, bool may_show) const;
  void update_breath(WorldObject player, std::optional<HudId>& bar, bool may_show) const;
  Verdict on_player_event(WorldObject player, PlayerEvent event);
  void redraw(std::optional<HudId> ShownBars::* which);

  Core& core_;
  bool enable_damage_;
  HudElement health_definition_;
  HudElement breath_definition_;
  TextMap<ShownBars> hud_ids_;
};

}  // namespace keldra
