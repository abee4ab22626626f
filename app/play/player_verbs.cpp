/*
 * Holds the verbs that act for the current player, and the one that lets time pass. Most handlers
 * read their words first and then call act, which runs the deed as one engine event, so a bad word
 * fails before an event begins. player_verbs pairs each handler with its name, usage and help for
 * the console. Which player acts is decided by Play, and changed here through join and as.
 */
#include "app/console/interrupt.h"
#include "app/play/places.h"
#include "app/play/verbs.h"

namespace keldra::app {
namespace {

using headless::Engine;
using headless::Player;

/// Runs `action` as an event of the current player.
template <class Action>
void act(Play& play, Action action) {
  // Looked up before the event begins, so a missing player fails outside it.
  Player& player = play.player();
  play.engine().event([&] { action(play.engine(), player); });
}

// A missing password is passed as an empty string, which still counts as a password. Only
// std::nullopt, as in the single player's automatic join, means that none is asked for.
void join(Play& play, Words words) { play.join(words[0], words.size() > 1 ? words[1] : ""); }

void act_as(Play& play, Words words) {
  const Player* player = play.engine().players.find(words[0]);
  if (!player) fail("{} is not online", mention(words[0]));
  play.choose(player->handle());
}

void leave(Play& play, Words /*words*/) {
  act(play, [](Engine& engine, Player& player) { engine.players.leave(player); });
}

void respawn(Play& play, Words /*words*/) {
  act(play, [](Engine& engine, Player& player) { engine.players.respawn(player); });
}

void say(Play& play, Words words) {
  Engine& engine = play.engine();
  // find_player rather than player, since having nobody online is no failure here: the text then
  // goes out in the administrator's name.
  if (const Player* player = play.find_player()) {
    engine.event([&] { engine.chat.say(player->get_player_name(), words[0]); });
    return;
  }
  // The setting comes first, the single player's name second. On a server without the setting
  // there is no name to speak under, so the verb fails.
  std::string administrator = engine.host.settings.get("name").value_or("");
  if (administrator.empty() && engine.server.is_singleplayer()) administrator = headless::singleplayer_name;
  if (administrator.empty()) fail("no player is online, and the setting \"name\" names no administrator");
  engine.event([&] { engine.chat.say_from_console(administrator, words[0]); });
}

void move(Play& play, Words words) {
  act(play, [pos = read_vector(words[0])](Engine&, Player& player) { player.set_pos(pos); });
}

void look(Play& play, Words words) {
  const Vector direction = read_vector(words[0]);
  // A zero vector has no direction to turn to, so it is refused before it reaches the player.
  if (direction == Vector::zero()) fail("0,0,0 is no direction");
  play.player().look_along(direction);
}

void select(Play& play, Words words) {
  Player& player = play.player();
  // Slots count from 1, and the upper bound is the size of the list the player wields from,
  // whichever that is.
  player.select_slot(read_whole_number(words[0], 1, player.get_inventory().get_size(player.get_wield_list())));
}

// Starts from a fresh control on each call, so the words are the full set of keys: `keys up`
// followed by `keys jump` passes on only jump, and `keys` alone names none. hold_keys comes after
// the loop, so an unknown key changes nothing.
void keys(Play& play, Words words) {
  PlayerControl control;
  for (const std::string& word : words) {
    bool known = false;
    // Compares the word with each field's name and sets the field that matches, so a new field of
    // PlayerControl becomes a key here without further code.
    for_each_field(control, [&](std::string_view key, bool& held) {
      if (key == word) held = known = true;
    });
    if (!known) fail("{} is none of the keys {}", mention(word), PlayerControl::field_names);
  }
  play.player().hold_keys(control);
}

void dig(Play& play, Words words) {
  act(play, [pos = read_vector(words[0])](Engine& engine, Player& player) { engine.actions.dig(player, pos); });
}

// The method is a template argument, so punch, use and place each become a plain function of the
// shape that Handlers accepts.
template <void (headless::PlayerActions::*Click)(Player&, const PointedThing&)>
void click(Play& play, Words words) {
  const PointedThing pointed = read_pointed(play, words);
  act(play, [&](Engine& engine, Player& player) { (engine.actions.*Click)(player, pointed); });
}

void drop(Play& play, Words /*words*/) {
  act(play, [](Engine& engine, Player& player) { engine.actions.drop(player); });
}

void transfer(Play& play, Words words) {
  const headless::Slot from = read_slot(play, words[0]);
  const headless::Slot to = read_slot(play, words[1]);
  // Without a count the largest stack size is asked for; a given count starts at 1.
  const int count = words.size() > 2 ? read_whole_number(words[2], 1) : ItemStack::max_count;
  // The results are not used. The calls are there to fail with a clear message when either slot
  // does not exist, before the event begins.
  inventory_of(play, from);
  inventory_of(play, to);
  act(play, [&](Engine& engine, Player& player) { engine.transfers.transfer(player, from, to, count); });
}

void craft(Play& play, Words /*words*/) {
  act(play, [](Engine& engine, Player& player) { engine.craft_grid.craft(player); });
}

void submit(Play& play, Words words) {
  const std::string& form = words[0];
  const FormFields fields = read_fields(words.subspan(1));
  // A form's name has its mod's in front, and may hold commas behind that.
  if (looks_like_position(form) && form.find(':') == std::string::npos) {
    const Vector pos = read_vector(form);
    act(play, [&](Engine& engine, Player& player) { engine.actions.submit_to_node(player, pos, fields); });
  } else {
    // Names without a comma come here, and so do names with both a comma and a colon, such as
    // mod:form,1. Only a word like 3,0,2 is taken as a node.
    act(play, [&](Engine& engine, Player& player) { engine.actions.submit(player, form, fields); });
  }
}

void step(Play& play, Words words) {
  const Steps steps = read_steps(words);
  Engine& engine = play.engine();
  // Shutdown and interrupt are looked at before each step, so a step under way is finished and the
  // rest are dropped. This keeps a long wait from holding up the end of the run.
  for (long done = 0; done < steps.count && !engine.server.is_shutdown_due() && !is_interrupted(); ++done) {
    engine.step(steps.dtime);
  }
}

}  // namespace

std::vector<Verb> player_verbs(Play& play) {
  using Actions = headless::PlayerActions;
  // The handlers made by `on` capture the Play behind it and not `on` itself, so they outlive this
  // function but must not outlive the Play.
  const Handlers on{play};
  return {
      {"join", "NAME [PASSWORD]", "joins; a new name gets an account with that password", on(join)},
      {"as", "NAME", "lets that player act", on(act_as)},
      {"leave", "", "leaves the game", on(leave)},
      {"respawn", "", "comes back from death", on(respawn)},
      {"say", "TEXT", "sends a chat message; so does a line that begins with /", on(say), "/"},
      {"move", "POS", "goes there", on(move)},
      {"look", "DIR", "looks that way", on(look)},
      {"select", "N", "wields that slot", on(select)},
      {"keys", "[KEY...]", "holds these keys: up down left right jump sneak LMB RMB", on(keys)},
      {"dig", "POS", "finishes digging a node", on(dig)},
      {"punch", "TARGET", "punches a POS, or the player or nearest entity @NAME", on(click<&Actions::punch>)},
      {"use", "[TARGET [ABOVE]]", "left-clicks with an item that has a use", on(click<&Actions::use>)},
      {"place", "[TARGET [ABOVE]]", "right-clicks", on(click<&Actions::place>)},
      {"drop", "", "drops the wielded stack", on(drop)},
      {"transfer", "SLOT SLOT [COUNT]", "moves items: main:1, 3,0,2:fuel:1, detached:trash:main:1", on(transfer)},
      {"craft", "", "crafts once from the list craft into main", on(craft)},
      {"submit", "FORM [KEY=VALUE...]", "submits a form: its name, \"\" or a node's POS", on(submit)},
      {"step", "SECONDS [DTIME]", "lets time pass, in steps of DTIME (0.05)", on(step)},
  };
}

}  // namespace keldra::app
