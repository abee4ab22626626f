#pragma once

#include "builtin/game/core.h"
#include "mods/player_api/model.h"

namespace keldra::player_api {

/// What is in force for one online player.
struct PlayerState {
  /// Need not be registered.
  std::string model{};
  /// The player's own, in place of the model's.
  std::optional<Strings> textures{};
  /// Empty at first.
  std::string animation{};
  std::optional<double> animation_speed{};
};

/// Gives every player a body, and plays the animation that fits what the player does.
///
/// For a player who is not online, `get_animation`, `set_animation`, `set_model` and `set_textures`
/// log a warning and do nothing.
class PlayerApi : Pinned {
 public:
  explicit PlayerApi(Core& core);

  const TextMap<PlayerModelDef>& registered_models = models_;
  /// By player name; true while another mod holds the player, who then keeps the animation that was
  /// set last and takes no knockback.
  TextMap<bool> player_attached;
  /// Chooses each free player's animation, once in every step.
  Hook<void(double dtime)> globalstep;

  /// `name` is that of the mesh file. A model of the same name is replaced.
  void register_model(std::string_view name, PlayerModelDef def);

  bool is_attached(std::string_view player_name) const;
  /// Puts the player on a vehicle, and marks them as attached once any other has let go.
  void attach(WorldObject player, const Attachment& attachment);
  /// Takes the player off any vehicle, and clears the mark.
  void release(WorldObject player);

  /// The live state, good until the player leaves.
  const PlayerState* get_animation(WorldObject player);
  /// Does nothing for an animation that the model lacks. The speed is the model's unless it is given.
  void set_animation(WorldObject player, std::string_view anim_name, std::optional<double> speed = {});
  void set_model(WorldObject player, std::string_view model_name);

  /// The player's own textures, or else the model's; fails when there are neither.
  const Strings& get_textures(WorldObject player) const;
  /// Without `textures`, goes back to the model's.
  void set_textures(WorldObject player, std::optional<Strings> textures = {});
  /// Replaces the texture at `index`, counted from 1, or adds one just past the end.
  void set_texture(WorldObject player, int index, std::string texture);

 private:
  PlayerState* state_or_warn(WorldObject player, std::string_view caller);
  const Strings& model_textures(const PlayerState& state) const;
  void animate_players();

  Core& core_;
  TextMap<PlayerModelDef> models_;
  TextMap<PlayerState> players_;
};

}  // namespace keldra::player_api
