/*
 * Shows health and breath as HUD bars, and remembers under each player's name the ids of those on
 * screen. Joins, player events and replaced definitions lead to update, which decides from the
 * damage setting, the armor groups and the HUD flags whether a bar may show. From there show adds
 * a bar or changes its number, and hide or, for breath, a timer removes it. A player's entry
 * begins at the first update and ends at leaving.
 */
#include "builtin/game/statbars.h"

#include "builtin/game/core.h"

namespace keldra {
namespace {

constexpr double icon_size = 24;
constexpr double gap_to_centre = 25;
constexpr double offset_y = -(48 + icon_size + 16);
/// How long a full breath bar stays, in seconds.
constexpr double breath_linger = 1;

HudElement bar_definition(std::string_view icon, int full_value, double offset_x) {
  return {
      .hud_elem_type = "statbar",
      .position = Vector2{0.5, 1},
      .text = concat(icon, ".png"),
      .text2 = concat(icon, "_gone.png"),
      .number = full_value,
      .item = full_value,
      .direction = 0,
      .size = Vector2{icon_size, icon_size},
      .offset = Vector2{offset_x, offset_y},
  };
}

/// Adds the bar, or changes the one that is shown, so that it shows `current` of `maximum`.
void show(WorldObject player, std::optional<HudId>& bar, const HudElement& definition, int current, int maximum) {
  maximum = std::max(maximum, current);
  // Rounds up, so that a small rest still shows: 1 of 100 on a bar of 20 is 0.2, which gives 1. A
  // maximum of 0 gives 0 and avoids the division.
  const int number = maximum > 0 ? clamp_to(std::ceil(static_cast<double>(current) / maximum * definition.item)) : 0;
  if (bar) {
    // Only the number is sent, so a new definition needs the bar removed first, as redraw does.
    player->hud_change(*bar, {.number = number});
  } else {
    HudElement element = definition;
    element.number = number;
    bar = player->hud_add(element);
  }
}

void hide(WorldObject player, std::optional<HudId>& bar) {
  if (const auto id = std::exchange(bar, std::nullopt)) player->hud_remove(*id);
}

}  // namespace

// The callbacks keep `this` and are never removed, so the object must outlive them. The health bar
// is offset by -10 * 24 - 25 = -265, the breath bar by 25.
Statbars::Statbars(Core& core)
    : core_(core),
      enable_damage_(core.settings.get_bool("enable_damage", false)),
      health_definition_(bar_definition("heart", PLAYER_MAX_HP_DEFAULT, -10 * icon_size - gap_to_centre)),
      breath_definition_(bar_definition("bubble", 2 * PLAYER_MAX_BREATH_DEFAULT, gap_to_centre)) {
  // As late as possible, so that the bars see the HUD flags that mods set at a join.
  core.register_on_mods_loaded(
      [this] { core_.register_on_joinplayer([this](WorldObject player) { update(player); }); });
  core.register_on_leaveplayer([this](WorldObject player) { hud_ids_.erase(player->get_player_name()); });
  core.register_playerevent([this](WorldObject player, PlayerEvent event) { return on_player_event(player, event); });
}

bool Statbars::replace(std::string_view hud_name, HudElement definition) {
  const bool is_health = hud_name == "health";
  if (*definition.hud_elem_type != "statbar" || (!is_health && hud_name != "breath")) return false;

  const int nominal = is_health ? PLAYER_MAX_HP_DEFAULT : PLAYER_MAX_BREATH_DEFAULT;
  // show scales by `item`, so it must be set: a definition with number 10 and no item gets 10, one
  // with neither gets the nominal value.
  definition.item = definition.item.value_or(definition.number.value_or(nominal));
  (is_health ? health_definition_ : breath_definition_) = std::move(definition);
  redraw(is_health ? &ShownBars::health : &ShownBars::breath);
  return true;
}

void Statbars::redraw(std::optional<HudId> ShownBars::* which) {
  for (auto& [name, bars] : hud_ids_) {
    const WorldObject player = core_.objects.get_player_by_name(name);
    if (!player || !(bars.*which)) continue;
    hide(player, bars.*which);
    // The player already has an entry, so this inserts nothing into the map being walked.
    update(player);
  }
}

void Statbars::update(WorldObject player) {
  if (player->get_player_name().empty()) return;

  const HudFlags flags = player->hud_get_flags();
  const auto [entry, is_new] = hud_ids_.try_emplace(player->get_player_name());
  if (is_new) player->hud_set_flags(flags);  // so that the client has the server's flags

  const bool can_be_hurt = enable_damage_ && player->get_armor_groups()["immortal"] != 1;
  update_health(player, entry->second.health, can_be_hurt && flags.healthbar);
  update_breath(player, entry->second.breath, can_be_hurt && flags.breathbar);
}

void Statbars::update_health(WorldObject player, std::optional<HudId>& bar, bool may_show) const {
  if (may_show) {
    show(player, bar, health_definition_, player->get_hp(), player->get_properties().hp_max);
  } else {
    hide(player, bar);
  }
}

void Statbars::update_breath(WorldObject player, std::optional<HudId>& bar, bool may_show) const {
  const int breath = player->get_breath();
  const int breath_max = player->get_properties().breath_max;
  // A bar on screen is refreshed once more at full breath before the timer below takes it; without
  // a bar, full breath draws nothing.
  if (may_show && (breath < breath_max || (bar && breath == breath_max))) {
    show(player, bar, breath_definition_, breath, breath_max);
  }
  // The id is given up at once, so breath lost during the delay adds a new bar.
  if (bar && (!may_show || breath == breath_max)) {
    // By the handle, not the name: after a new join, the id may be another element's.
    core_.after(breath_linger, [player, id = *std::exchange(bar, std::nullopt)] { player->hud_remove(id); });
  }
}

Verdict Statbars::on_player_event(WorldObject player, PlayerEvent event) {
  const ShownBars* bars = find_in(hud_ids_, player->get_player_name());
  if (!bars) return std::nullopt;

  // Runs before the answers, which tell whether the bar is shown now. `bars` stays valid, because
  // update finds the same entry again.
  update(player);
  if (event == PlayerEvent::health_changed) return bars->health.has_value();
  if (event == PlayerEvent::breath_changed) return bars->breath.has_value();
  return true;
}

}  // namespace keldra
