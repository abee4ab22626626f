#pragma once

#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "mods/default/chests/chests.h"
#include "mods/default/default.h"
#include "mods/default/forms.h"
#include "mods/player_api/player_api.h"

// Names that mods for older versions of the base game use. Nothing in the base game does.
namespace keldra::default_ {

/// Forms that still append these get nothing added.
inline constexpr std::string_view gui_bg;
inline constexpr std::string_view gui_bg_img;
inline constexpr std::string_view gui_slots;

inline std::string gui_suvival_form() { return gui_survival_form(); }

inline void register_chest(Default& base, std::string_view name, ChestDef def) {
  base.chest->register_chest(name, std::move(def));
}

/// Puts a registered node into the group `falling_node`, and logs who called.
void register_falling_node(Core& core, Name nodename, std::string_view texture = {},
                           std::source_location caller = std::source_location::current());

/// Lets whatever node is at `pos` fall.
void spawn_falling_node(Core& core, Vector pos, Name nodename);

/// As `is_area_protected`, with a warning.
std::optional<Vector> intersects_protection(Core& core, const Area& area, std::string_view player_name,
                                            double interval = 4);

/// The part of `player_api` that used to be in this mod.
class OlderPlayerApi {
  player_api::PlayerApi& api_;

 public:
  explicit OlderPlayerApi(player_api::PlayerApi& api) : api_(api) {}

  const TextMap<player_api::PlayerModelDef>& registered_player_models = api_.registered_models;
  TextMap<bool>& player_attached = api_.player_attached;

  void player_register_model(std::string_view name, player_api::PlayerModelDef def) {
    api_.register_model(name, std::move(def));
  }
  const player_api::PlayerState* player_get_animation(WorldObject player) { return api_.get_animation(player); }
  void player_set_model(WorldObject player, std::string_view model_name) { api_.set_model(player, model_name); }
  void player_set_textures(WorldObject player, std::optional<Strings> textures = {}) {
    api_.set_textures(player, std::move(textures));
  }
  void player_set_animation(WorldObject player, std::string_view anim_name, std::optional<double> speed = {}) {
    api_.set_animation(player, anim_name, speed);
  }
};

/// Declares WATER_ALPHA, WATER_VISC, LAVA_VISC and LIGHT_MAX, each an `int` where it has a value.
void declare_older_globals(Core& core);

}  // namespace keldra::default_
