/*
 * Keeps a record of the model, textures and animation in force for each online player, and sends
 * the engine the changes. Joining creates the record and then sets the character model; leaving
 * erases it. In each step `animate_players` picks an animation from health and pressed keys for
 * players who are not attached and whose model is registered. Both that choice and `set_animation`
 * end in `play`, which compares the request with the record first, so a repeated one costs no
 * engine call. An attached player is passed over until the mark is cleared.
 */
#include "mods/player_api/player_api.h"

namespace keldra::player_api {
namespace {

/// For the player's own animations and the automatic choice, when the model gives no speed.
constexpr double default_speed = 30;
constexpr double no_blend = 0;
constexpr LocalAnimation no_local_animation{.speed = 1};

double speed_of(const PlayerModelDef& model) { return model.animation_speed.value_or(default_speed); }

LocalAnimation local_animation_of(const PlayerModelDef& model) {
  // A model without one of these animations gets a default range for it instead of failing.
  const auto frames = [&](std::string_view name) {
    const Animation* animation = find_in(model.animations, name);
    return animation ? FrameRange{animation->x, animation->y} : FrameRange{};
  };
  return {.stand = frames("stand"),
          .walk = frames("walk"),
          .mine = frames("mine"),
          .walk_mine = frames("walk_mine"),
          .speed = speed_of(model)};
}

/// Tells the engine only what differs from the animation in force. Without a speed, the engine
/// plays the animation at its own default.
void play(WorldObject player, PlayerState& state, const PlayerModelDef& model, std::string_view name,
          std::optional<double> speed) {
  // The speed counts as well as the name, so starting to sneak in the middle of a walk sends the
  // same animation again at the new speed.
  if (state.animation == name && state.animation_speed == speed) return;
  const Animation* next = find_in(model.animations, name);
  // Returns before the record is touched, so an unknown name leaves the present animation in force
  // and recorded.
  if (!next) return;

  // Looked up before the record is overwritten below. It is null after `set_model` has cleared the
  // name, and then the local animation, box and eye height are all sent afresh.
  const Animation* previous = find_in(model.animations, state.animation);
  state.animation = name;
  state.animation_speed = speed;

  if (!previous || previous->override_local != next->override_local) {
    player->set_local_animation(next->override_local ? no_local_animation : local_animation_of(model));
  }
  player->set_animation({next->x, next->y}, speed, no_blend);
  // Going from "walk" to "mine" keeps the class and sends no properties; going from "stand" to
  // "sit" changes it and sends the lower box and eye height.
  if (!previous || previous->_equals != next->_equals) {
    player->set_properties({.collisionbox = next->collisionbox, .eye_height = next->eye_height});
  }
}

std::string_view animation_for(const PlayerControl& keys) {
  // Either mouse button counts as mining, and any direction key as walking, so both together give
  // "walk_mine".
  const bool mining = keys.LMB || keys.RMB;
  if (keys.up || keys.down || keys.left || keys.right) return mining ? "walk_mine" : "walk";
  return mining ? "mine" : "stand";
}

}  // namespace

PlayerApi::PlayerApi(Core& core) : globalstep([this] { animate_players(); }), core_(core) {
  register_model(character_model_name, character_model());

  core.register_on_joinplayer([this](WorldObject player) {
    // The record must exist before `set_model` runs, which would otherwise log a warning and
    // return. Its empty model name also differs from the character's, so the model is really sent.
    players_[player->get_player_name()] = {};
    player_attached[player->get_player_name()] = false;
    set_model(player, character_model_name);
  });
  core.register_on_leaveplayer([this](WorldObject player) {
    players_.erase(player->get_player_name());
    player_attached.erase(player->get_player_name());
  });
  // Calls the member by way of `this`, so that a hook changed later is the one that runs.
  core.register_globalstep([this](double dtime) { globalstep(dtime); });
  core.calculate_knockback.replace(
      [this](const auto& previous, WorldObject player, const Punch& punch, double distance, int damage) {
        // An attached player gets no knockback; for others the earlier calculation decides.
        return is_attached(player->get_player_name()) ? 0 : previous(player, punch, distance, damage);
      });
}

void PlayerApi::register_model(std::string_view name, PlayerModelDef def) {
  // Must come before the model is stored, since `play` relies on the class names and on boxes and
  // eye heights being filled in.
  complete_animations(def);
  models_[std::string(name)] = std::move(def);
}

bool PlayerApi::is_attached(std::string_view player_name) const {
  const bool* attached = find_in(player_attached, player_name);
  return attached != nullptr && *attached;
}

void PlayerApi::attach(WorldObject player, const Attachment& attachment) {
  // The vehicle left behind lets go first, so that its release cannot clear the mark set for this one.
  player->set_detach();
  player->set_attach(attachment);
  player_attached[player->get_player_name()] = true;
}

void PlayerApi::release(WorldObject player) {
  player->set_detach();
  // Looks the mark up instead of indexing, so releasing a player who has no entry does not create
  // one.
  if (bool* attached = find_in(player_attached, player->get_player_name())) *attached = false;
}

const PlayerState* PlayerApi::get_animation(WorldObject player) { return state_or_warn(player, "get_animation"); }

void PlayerApi::set_animation(WorldObject player, std::string_view anim_name, std::optional<double> speed) {
  PlayerState* state = state_or_warn(player, "set_animation");
  const PlayerModelDef* model = state ? find_in(models_, state->model) : nullptr;
  // When neither the caller nor the model gives a speed, it stays empty and the engine's default
  // applies.
  if (model) play(player, *state, *model, anim_name, speed ? speed : model->animation_speed);
}

void PlayerApi::set_model(WorldObject player, std::string_view model_name) {
  PlayerState* state = state_or_warn(player, "set_model");
  if (!state || state->model == model_name) return;
  state->model = model_name;
  // Forgotten, so that the new model's box and eye height apply even to a player who was standing.
  state->animation.clear();
  state->animation_speed.reset();

  const PlayerModelDef* model = find_in(models_, model_name);
  // The record keeps the unregistered name, so `animate_players` finds no model and leaves this
  // player's sprite alone.
  if (!model) return player->set_properties(fallback_appearance());
  // The box and eye height are missing here on purpose of order: they follow with the "stand"
  // animation, which counts as new because the record was cleared above.
  player->set_properties({.visual = "mesh",
                          .mesh = state->model,
                          .visual_size = model->visual_size,
                          .textures = state->textures ? Field<Strings>(*state->textures) : model->textures,
                          .stepheight = model->stepheight});
  set_animation(player, "stand");
}

const Strings& PlayerApi::get_textures(WorldObject player) const {
  const PlayerState* state = find_in(players_, player->get_player_name());
  if (!state) fail("get_textures called on offline player");
  return state->textures ? *state->textures : model_textures(*state);
}

void PlayerApi::set_textures(WorldObject player, std::optional<Strings> textures) {
  PlayerState* state = state_or_warn(player, "set_textures");
  if (!state) return;
  if (textures) {
    state->textures = std::move(*textures);
  } else {
    state->textures = model_textures(*state);
  }
  player->set_properties({.textures = *state->textures});
}

void PlayerApi::set_texture(WorldObject player, int index, std::string texture) {
  // A copy, because the reference may lead into the registered model, which other players share.
  Strings textures = get_textures(player);
  // One past the end is allowed: with two textures, 1 and 2 replace and 3 appends, while 0 and 4
  // fail.
  if (index < 1 || index > std::ssize(textures) + 1) fail("The player has no texture number {}", index);
  const auto position = static_cast<std::size_t>(index);
  // Grows by one place at most and never shrinks, since the larger of the two sizes is taken.
  textures.resize(std::max(textures.size(), position));
  textures[position - 1] = std::move(texture);
  set_textures(player, std::move(textures));
}

PlayerState* PlayerApi::state_or_warn(WorldObject player, std::string_view caller) {
  PlayerState* state = find_in(players_, player->get_player_name());
  if (!state) core_.log.warning("{} called on offline player", caller);
  return state;
}

const Strings& PlayerApi::model_textures(const PlayerState& state) const {
  const PlayerModelDef* model = find_in(models_, state.model);
  if (!model || !model->textures.has_value()) fail("The player model \"{}\" has no textures", state.model);
  return *model->textures;
}

void PlayerApi::animate_players() {
  for (const WorldObject player : core_.objects.get_connected_players()) {
    const std::string& name = player->get_player_name();
    PlayerState* state = find_in(players_, name);
    const PlayerModelDef* model = state ? find_in(models_, state->model) : nullptr;
    // Skipping attached players leaves the animation that was last set for them, such as "sit", in
    // force.
    if (!model || is_attached(name)) continue;

    if (player->get_hp() == 0) {
      // At the model's own speed, even while sneaking.
      play(player, *state, *model, "lay", model->animation_speed);
    } else {
      // Always a number, because sneaking halves it: a model at 30 frames per second plays at 15.
      const double speed = speed_of(*model);
      const PlayerControl keys = player->get_player_control();
      play(player, *state, *model, animation_for(keys), keys.sneak ? speed / 2 : speed);
    }
  }
}

}  // namespace keldra::player_api
