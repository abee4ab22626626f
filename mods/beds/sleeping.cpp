/*
 * Lets players lie down at night, gets them up again, and skips the night once everybody connected
 * is in bed. A right click leads through may_lie_down to lay_down, which records the sleeper by
 * name in player, pos and bed_position; stand_up works from these records and does nothing for
 * someone who is not in player. Respawns, departures, deaths and form input arrive through the
 * callbacks that the constructor registers. wake_in_the_morning ends the night, either after a
 * delay or at once when a forced skip is granted.
 */
#include "mods/beds/sleeping.h"

#include <numbers>

#include "builtin/game/item_s.h"
#include "mods/beds/texts.h"

namespace keldra::beds {
namespace {

constexpr std::string_view form_name = "beds_form";

// Times of day
constexpr double night_end = 0.2;
// The times are fractions of a day: 0.2 is 04:48, 0.23 about 05:31 and 0.805 about 19:19. Morning
// must lie between the other two, or a skip would end in the night.
constexpr double morning = 0.23;
constexpr double night_start = 0.805;

constexpr double night_skip_delay = 2;
constexpr double max_resting_speed = 0.001;
/// Just above the highest mattress.
constexpr double lying_height = 0.07;

std::string escaped_label(std::string_view place, std::string_view text) {
  return concat("label[", place, ";", formspec_escape(text), "]");
}

std::string exit_button(double y, std::string_view name, std::string_view text) {
  return concat("button_exit[2,", y, ";4,0.75;", name, ";", formspec_escape(text), "]");
}

}  // namespace

Sleeping::Sleeping(Core& core, player_api::PlayerApi& bodies)
    : Spawns(core),
      formspec("size[8,11;true]no_prepend[]bgcolor[#080808BB;true]" + exit_button(10, "leave", S("Leave Bed"))),
      enable_respawn(core.settings.get_bool("enable_bed_respawn", true)),
      core_(core),
      bodies_(bodies),
      is_singleplayer_(core.server.is_singleplayer()) {
  if (enable_respawn) core.register_on_respawnplayer([this](WorldObject revived) { return on_respawn(revived); });
  core.register_on_leaveplayer([this](WorldObject leaver) { on_leave(leaver->get_player_name()); });
  core.register_on_dieplayer([this](WorldObject dead) { on_death(dead); });
  core.register_on_player_receive_fields(
      [this](WorldObject sender, std::string_view formname, const FormFields& fields) {
        if (formname == form_name) on_form(sender, fields);
      });
}

void Sleeping::on_rightclick(Vector bed_pos, WorldObject clicker) {
  if (!clicker->is_player()) return;
  const std::string& name = clicker->get_player_name();
  if (const double time = core_.server.get_timeofday(); time > night_end && time < night_start) {
    // Someone still lying down after daybreak gets up with this click.
    stand_up(clicker);
    return core_.server.chat_send_player(name, S("You can only sleep at night."));
  }

  if (player.contains(name)) {
    stand_up(clicker);
  } else {
    if (may_lie_down(clicker, bed_pos)) lay_down(clicker, bed_pos);
    // Comes after lay_down has moved the sleeper, so the position stored is the one on the bed.
    set_spawns();
  }
  if (!is_singleplayer_) update_formspecs(/*finished=*/false);
  if (check_in_beds()) schedule_night_skip(/*with_forms=*/!is_singleplayer_);
}

bool Sleeping::can_dig(Vector bed_pos) const {
  return std::ranges::none_of(bed_position, [bed_pos](const auto& entry) { return entry.second == bed_pos; });
}

void Sleeping::kick_players() {
  // Goes through the connected players and not through player, because stand_up takes entries out
  // of the latter.
  for (const WorldObject connected : core_.objects.get_connected_players()) stand_up(connected);
}

void Sleeping::skip_night() { core_.server.set_timeofday(morning); }

void Sleeping::set_spawns() {
  for (const WorldObject connected : core_.objects.get_connected_players()) {
    const std::string& name = connected->get_player_name();
    const Vector place = connected->get_pos();
    // A sleeper in a place that is protected against them keeps the respawn position they had
    // before.
    if (player.contains(name) && !core_.is_protected(place, name)) spawn[name] = place;
  }
  save_spawns();
}

bool Sleeping::may_lie_down(WorldObject sleeper, Vector bed_pos) {
  const auto refuse = [&](std::string_view reason) {
    core_.server.chat_send_player(sleeper->get_player_name(), S(reason));
    return false;
  };
  const auto is_this_bed = [bed_pos](const auto& entry) { return entry.second.distance(bed_pos) < 0.1; };
  if (std::ranges::any_of(bed_position, is_this_bed)) return refuse("This bed is already occupied!");
  if (sleeper->get_velocity().length() > max_resting_speed) {
    return refuse("You have to stop moving before going to bed!");
  }
  // A player who is attached to something is refused without a message.
  return !sleeper->get_attach();
}

void Sleeping::lay_down(WorldObject sleeper, Vector bed_pos) {
  const std::string& name = sleeper->get_player_name();
  // Position and physics are noted before the lines below change them, since stand_up puts the
  // player back from these values.
  pos[name] = sleeper->get_pos();
  bed_position[name] = bed_pos;
  player[name] = {.physics_override = sleeper->get_physics_override()};

  const Vector towards_head = facedir_to_dir(facing_at(bed_pos)).value_or(Vector::zero());
  sleeper->set_look_horizontal(get_look_yaw(bed_pos));
  sleeper->set_physics_override({.speed = 0, .jump = 0, .gravity = 0});
  // Half a step towards the head puts the sleeper on the border between the halves. For a foot end
  // at z 10 whose head end is at z 11, that is z 10.5.
  sleeper->set_pos(bed_pos.above(lying_height) + towards_head / 2);
  set_lying(sleeper, true);
}

void Sleeping::stand_up(WorldObject sleeper) {
  const std::string& name = sleeper->get_player_name();
  // Taking the entry out is also the test for being in bed. A second call, as when the form is
  // closed after the morning has come, therefore moves nobody.
  const auto entry = player.extract(name);
  if (!entry) return;
  bed_position.erase(name);

  const PhysicsOverride& before = entry.mapped().physics_override;
  sleeper->set_pos(pos[name]);
  // Sets back just the three values that lay_down changed. All three must have been present in the
  // override it saved, as they are dereferenced unchecked.
  sleeper->set_physics_override({.speed = *before.speed, .jump = *before.jump, .gravity = *before.gravity});
  sleeper->set_eye_offset({});
  sleeper->set_look_horizontal(core_.random.next(1, 180) / 100.0);
  set_lying(sleeper, false);
}

void Sleeping::set_lying(WorldObject sleeper, bool lying) {
  bodies_.player_attached[sleeper->get_player_name()] = lying;
  bodies_.set_animation(sleeper, lying ? "lay" : "stand", lying ? 0 : 30);
  sleeper->hud_set_flags({.wielditem = !lying});
}

// Reduces param2 to 0 to 3, the range of the yaw table below.
int Sleeping::facing_at(Vector node_pos) const { return floored_mod(core_.map.get_node(node_pos).param2, 4); }

/// The sleeper looks towards the foot end.
double Sleeping::get_look_yaw(Vector node_pos) const {
  using std::numbers::pi;
  // With facing 0 the head end lies towards +z, and a yaw of pi looks towards -z, at the foot end.
  constexpr double yaw_by_facing[] = {pi, pi / 2, 0, -pi / 2};
  return yaw_by_facing[facing_at(node_pos)];
}

// Asks the settings on each call, unlike enable_respawn, which is read once on construction.
bool Sleeping::is_night_skip_enabled() const { return core_.settings.get_bool("enable_bed_night_skip", true); }

bool Sleeping::check_in_beds() const {
  const WorldObjects& connected = core_.objects.get_connected_players();
  const auto is_in_bed = [this](WorldObject someone) { return player.contains(someone->get_player_name()); };
  // all_of is true for an empty list, so a server without players has to be ruled out first.
  return !connected.empty() && std::ranges::all_of(connected, is_in_bed);
}

bool Sleeping::may_force_skip(std::size_t players_in_bed) const {
  // Needs more than half of the players: 2 of 4 fail, as 4 > 4 is false, while 2 of 3 pass with 4
  // > 3. Doubling avoids a division that would round.
  return 2 * players_in_bed > core_.objects.get_connected_players().size() && is_night_skip_enabled();
}

void Sleeping::schedule_night_skip(bool with_forms) {
  core_.after(night_skip_delay, [this, with_forms] {
    const bool skips = is_night_skip_enabled();
    // The forms go to those listed in player, so they must be sent before waking empties it.
    if (with_forms) update_formspecs(/*finished=*/skips);
    if (skips) wake_in_the_morning();
  });
}

void Sleeping::wake_in_the_morning() {
  skip_night();
  kick_players();
}

void Sleeping::update_formspecs(bool finished) {
  std::string form = formspec;
  if (finished) {
    form += escaped_label("2.7,9", S("Good morning."));
  } else {
    const std::size_t connected = core_.objects.get_connected_players().size();
    form += escaped_label("2.2,9", S("@1 of @2 players are in bed", player.size(), connected));
    if (may_force_skip(player.size())) form += exit_button(6, "force", S("Force night skip"));
  }
  for (const auto& [name, sleeper] : player) core_.server.show_formspec(name, form_name, form);
}

Verdict Sleeping::on_respawn(WorldObject revived) const {
  const Vector* place = find_in(spawn, revived->get_player_name());
  // Without a stored position the respawn is left to others; true reports that the player has been
  // placed.
  if (!place) return std::nullopt;
  revived->set_pos(*place);
  return true;
}

void Sleeping::on_leave(const std::string& name) {
  bed_position.erase(name);
  player.erase(name);
  // A departure can leave only sleepers behind, so the night skip is checked here as well.
  if (check_in_beds()) schedule_night_skip(/*with_forms=*/true);
}

void Sleeping::on_death(WorldObject dead) {
  if (!player.contains(dead->get_player_name())) return;
  // stand_up moves the player back to where they stood before lying down and turns their view. The
  // place of death is noted first, and restored afterwards together with the view along the bed.
  const Vector body = dead->get_pos();
  stand_up(dead);
  dead->set_look_horizontal(get_look_yaw(body));
  dead->set_pos(body);
}

void Sleeping::on_form(WorldObject sender, const FormFields& fields) {
  // Counted first: "force" closes the form, which gets its sender out of bed.
  const std::size_t players_in_bed = player.size();
  if (fields.contains("quit") || fields.contains("leave")) {
    stand_up(sender);
    update_formspecs(/*finished=*/false);
  }
  if (!fields.contains("force")) return;

  // If one of 2 sleepers among 3 players presses the button, only 1 is still in bed by now, but
  // the earlier count of 2 grants the skip.
  const bool skips = may_force_skip(players_in_bed);
  update_formspecs(/*finished=*/skips);
  if (skips) wake_in_the_morning();
}

}  // namespace keldra::beds
