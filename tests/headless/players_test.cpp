/*
 * Plays through what players meet on a server: joining with passwords, bans, privileges, the
 * console, health, clicks on nodes and items, and rollback. A script acts as the player who joined
 * last or was chosen with "as", and lines in brackets are the messages expected for the named
 * player. Callbacks registered in the setup collect events, which are compared at the end.
 */
#include "runtime/files.h"
#include "tests/headless/bare_world.h"

namespace keldra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(Joining, IsRefusedWithAReason) {
  Scenario game(bare_server({}, {{"max_users", "2"}}));
  // Ann's first join sets her password, so later joins with none or another are refused. With ann
  // and bob online the limit of two is reached, and the refused cid leaves bob as the acting
  // player.
  game.play(R"(
    join ../x
    [../x] refused: A name has 1 to 20 letters, digits, "_" and "-".
    join ann "open sesame"
    join ann "open sesame"
    [ann] refused: A player of that name is already online.
    leave
    join ann
    [ann] refused: Wrong password.
    join ann guess
    [ann] refused: Wrong password.
    join ann "open sesame"
    join bob
    join cid
    [cid] refused: Too many users.
    player name
    = "bob"
  )");
  EXPECT_THAT(join(game.take_log(), "\n"), Not(HasSubstr("sesame")));
  // Restarting first gets the accounts into the database, which must hold a hash and not the
  // password itself.
  game.restart();
  EXPECT_THAT(read_file(game.world_path() / "world.sqlite").value(),
              AllOf(HasSubstr("$argon2"), Not(HasSubstr("sesame"))));
}

TEST(Joining, AndLeavingShowInTheListOfPlayersAsPromised) {
  Strings seen;
  Scenario game(bare_server([&](Core& core) {
    const auto note = [&](const char* event) {
      return [&, event](WorldObject player) {
        seen.push_back(concat(event, " ", player->get_player_name(), " ", core.objects.get_connected_players().size()));
        // The size is taken after the push, so just the first event sets the speed to 3, and later
        // ones write back what they find. The second join therefore reads 1 if the override ended
        // with the session.
        player->set_physics_override({.speed = seen.size() == 1 ? 3 : *player->get_physics_override().speed});
      };
    };
    core.register_on_newplayer(note("new"));
    core.register_on_joinplayer(note("join"));
    core.register_on_leaveplayer(note("leave"));
  }));
  game.play("join ann\n player physics speed\n = 3\n leave\n join ann\n player physics speed\n = 1");
  // The player is already in the list when the new and join callbacks run, and is out of it when
  // the leave callback does.
  EXPECT_THAT(seen, ElementsAre("new ann 1", "join ann 1", "leave ann 0", "join ann 1"));
}

TEST(Bans, DisconnectAndLastUntilTheyAreLifted) {
  Scenario game(bare_server());
  game.play(R"(
    join bob
    join admin
    /ban bob
    [bob] disconnected: Banned.
    as bob
    error: line 1: "bob" is not online
  )");
  game.restart();
  // The ban is kept across the restart and is lifted by the console, since no administrator has
  // joined in this run.
  game.play(R"(
    join bob
    [bob] refused: Your address is banned.
    /unban bob
    [admin] Unbanned bob.
    join bob
    player name
    = "bob"
  )");
}

TEST(TheConsole, HasTheAdministratorsRightsWithoutTakingTheName) {
  Scenario game(bare_server());
  EXPECT_THAT(game.run("/set -n motd hello"), ElementsAre("[admin] motd = hello"));
  EXPECT_THAT(game.run("say anybody?"), ElementsAre("[admin] <admin> anybody?"));
  // Acting as admin from the console has not claimed the account, so the first join under that
  // name can still set its password.
  game.play("join admin secret\n leave\n join admin\n [admin] refused: Wrong password.");
  game.core().server.chat_send_player("admin", "unheard");
  // The message was for a player who is offline. The comment line does nothing itself, so its
  // empty output shows that the console did not receive the message in their place.
  EXPECT_THAT(game.run("# nothing"), ElementsAre());
}

TEST(Privileges, GateActionsAndPlainChat) {
  Scenario game(bare_server({}, {{"default_privs", ""}}));
  // The script's set and hold commands need no privilege, so the world can be prepared for a
  // player who has none.
  game.play("join ann\n set 0,0,0 test:stone\n hold test:stone");
  for (const char* line : {"dig 0,0,0", "punch 0,0,0", "place 0,0,0", "use", "drop", "craft", "submit 0,0,0"}) {
    EXPECT_THAT(game.run(line), ElementsAre("[ann] refused: You lack the privilege \"interact\".")) << line;
  }
  // Listing the day and moving items within one's own inventory stay possible without "interact"
  // and "shout".
  game.play(R"(
    say hello
    [ann] refused: You lack the privilege "shout".
    /days
    [ann] Current day is 0.
    transfer main:1 main:2
    inv 2
    = "test:stone"
  )");
}

TEST(Health, FollowsPunchesAndEndsInOneDeath) {
  int deaths = 0;
  Scenario game(bare_server([&](Core& core) {
    core.register_tool("test:sword", {.tool_capabilities = ToolCapabilities{.damage_groups = Groups{{"fleshy", 8}},
                                                                            .punch_attack_uses = 3}});
    core.register_on_dieplayer([&] { ++deaths; });
  }));
  // The sword takes 8 of bob's 20 points. Asking to respawn while alive changes nothing, so 12
  // remain.
  game.play(R"(
    join bob
    move 1,0,0
    join ann
    hold test:sword
    punch @bob
    as bob
    respawn
    player hp
    = 12
  )");
  EXPECT_GT(game.ask_number("player velocity 1"), 0);
  // The push of the punch is gone after one step. The third punch uses up the sword, which has 3
  // uses. Health is held between 0 and 20, so -5 gives 0 and 99 gives 20, and further damage to a
  // dead player must not count as another death.
  game.play(R"(
    step 0.05
    player velocity
    = [0, 0, 0]
    as ann
    punch @bob
    punch @bob
    player wielded
    = ""
    as bob
    hp -5
    player hp
    = 0
    respawn
    player pos
    = [0, 0, 0]
    hp 99
    player hp
    = 20
  )");
  EXPECT_EQ(deaths, 1);
}

TEST(Clicks, ReachTheRightCallback) {
  Strings submitted;
  Scenario game(bare_world([&](Core& core) {
    core.register_node("test:ore", {.groups = Groups{{"cracky", 1}},
                                    .on_receive_fields = [&](Vector, std::string_view, const FormFields& fields) {
                                      submitted.emplace_back(*fields.get("text"));
                                    }});
    // The first callback returns a stack, which replaces the one in hand. The second returns
    // nothing, so emptying its argument leaves the wand in hand.
    core.register_craftitem("test:wand", {.on_secondary_use = [] { return ItemStack("test:stone 2"); },
                                          .on_use = [](ItemStack& stack) { stack.clear(); }});
  }));
  // Placing at nothing turns the wand into two stones. The click on the node with a formspec then
  // opens the form and places no stone; with the sneak key held the same click does place one. The
  // unregistered node has no groups to ask for a tool and can be dug by hand.
  game.play(R"(
    set 0,0,0 test:ore
    dig 0,0,0
    [singleplayer] refused: You cannot dig test:ore with that.
    hold test:wand
    use
    player wielded
    = "test:wand"
    place
    meta 0,0,0 formspec size[1,1]
    place 0,0,0
    [singleplayer] form 0,0,0
    player form
    = {"name": "0,0,0", "text": "size[1,1]"}
    submit 0,0,0 text="a=\"b\"\n\c"
    keys sneak
    place 0,0,0 1,0,0
    count 0,0,0 1,1,0
    = {"air": 2, "test:ore": 1, "test:stone": 1}
    set 5,0,0 :gone:relic
    dig 5,0,0
    node 5,0,0 name
    = "air"
  )");
  // The quote and the line break are unescaped, while the unknown sequence keeps its backslash.
  EXPECT_THAT(submitted, ElementsAre("a=\"b\"\n\\c"));
}

TEST(Rollback, UndoesOnePlayersRecentChanges) {
  Scenario game(bare_server({}, {{"enable_rollback_recording", "true"}}));
  game.play(R"(
    join ann
    set 0,0,0 2,0,0 test:stone
    meta 1,0,0 owner bob
    dig 0,0,0
    step 100 10
    dig 1,0,0
    join bob
    dig 2,0,0
  )");
  Server& server = game.core().server;
  // The radius of 1 leaves out bob's dig at x = 2, and the script's own set commands are not
  // recorded, so ann's two digs remain. The newest comes first, 100 seconds after the other.
  const auto actions = server.rollback_get_node_actions({}, 1, INFINITY, 5).value();
  ASSERT_EQ(actions.size(), 2);
  EXPECT_EQ(std::pair(actions[0].actor, actions[0].time - actions[1].time), std::pair(std::string("player:ann"), 100L));

  // Sixty seconds reach back just to the dig at x = 1, which returns with its metadata. Ann's
  // older dig and the one by bob stay air.
  EXPECT_TRUE(server.rollback_revert_actions_by("player:ann", 60).success);
  game.play(R"(
    count 0,0,0 2,0,0
    = {"air": 2, "test:stone": 1}
    node 1,0,0 meta
    = {"owner": "bob"}
    set 0,0,0 test:stone
  )");
  // The stone set by the script now stands where ann's dig left air. The node no longer matches
  // the recorded outcome, so the revert reports failure.
  EXPECT_FALSE(server.rollback_revert_actions_by("player:ann", INFINITY).success);
}

TEST(Rollback, RecordsOnlyWhileTheSettingSaysSo) {
  Scenario game(bare_server());
  game.play("join ann\n set 0,0,0 2,0,0 test:stone\n dig 0,0,0");
  Settings& settings = game.core().settings;
  const Server& server = game.core().server;
  EXPECT_FALSE(server.rollback_get_node_actions({}, 1, INFINITY, 5));
  // The setting is switched while the server runs, so it has to be consulted at each change and
  // not just at the start. Of the three digs just the middle one falls into a time when it is on.
  settings.set_bool("enable_rollback_recording", true);
  game.run("dig 1,0,0");
  settings.set_bool("enable_rollback_recording", false);
  game.run("dig 2,0,0");
  settings.set_bool("enable_rollback_recording", true);
  const auto actions = server.rollback_get_node_actions({}, 2, INFINITY, 5).value();
  ASSERT_EQ(actions.size(), 1);
  EXPECT_EQ(actions[0].pos, (Vector{1, 0, 0}));
}

}  // namespace
}  // namespace keldra
