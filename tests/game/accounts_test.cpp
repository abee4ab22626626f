/*
 * Plays chat sessions on a small single-player game or a small server and checks who holds which
 * rights, who may change them and what an account keeps. A script given to play mixes typed lines
 * with the replies expected for them, while run returns the replies for a test to match itself.
 * Lines are typed as the player named by the last join or as. Tests that need their own hooks or
 * handler register them through the test_mod option, which receives the Core.
 */
#include "builtin/game/misc.h"
#include "tests/game/small_game.h"

namespace keldra {
namespace {

TEST(Accounts, TheSinglePlayerAndTheAdministratorHaveRightsThatCannotBeRevoked) {
  SmallGame().play(R"(
    /privs
    [singleplayer] Privileges of singleplayer: basic_privs, interact, privs, shout
    /revokeme interact
    [singleplayer] Note: Cannot revoke in singleplayer: interact
    [singleplayer] No privileges were revoked.
  )");
  // The list mixes a right that can go with one that cannot. Here kick draws a note and stays,
  // while fly, granted just before, is missing from the final list, so a refused name does not
  // hold up the rest.
  SmallServer().play(R"(
    /grantme fly
    /revoke admin fly, kick
    [admin] Note: Cannot revoke from admin: kick
    [admin] Privileges of admin: ban, basic_privs, interact, kick, password, privs, server, shout
  )");
}

TEST(Accounts, TheAdministratorIsNamedOnlyByANameThatIsSet) {
  const std::string nobody = "[singleplayer] There's no administrator named in the config file.";
  const std::pair<std::optional<std::string>, std::string> cases[] = {
      {std::nullopt, nobody},
      {"", nobody},
      {"ann", "[singleplayer] The administrator of this server is ann."},
  };
  for (const auto& [name, answer] : cases) {
    ScenarioOptions options;
    // The setting is stored only when the case has a value, so nullopt stands for a setting that
    // is absent altogether.
    if (name) options.settings["name"] = *name;
    EXPECT_THAT(SmallGame(std::move(options)).run("/admin"), testing::ElementsAre(answer)) << name.value_or("unset");
  }
}

// Unless a grant passes its check as a whole, nothing of it is applied: "fly, swim" fails on swim,
// and the next list of ann's rights has no fly either. Holding basic_privs lets ann hand out
// interact and shout but not fly.
TEST(Accounts, GrantsAreCheckedToldAndKept) {
  SmallServer game;
  game.play(R"(
    join ann
    /grant ann fly
    [ann] Your privileges are insufficient.
    as admin
    /grant ann
    [admin] Invalid parameters (see /help grant).
    /grant bob fly
    [admin] Player bob does not exist.
    /grant ann fly, swim
    [admin] Unknown privilege: swim
    /grant ann basic_privs
    [ann] admin granted you privileges: basic_privs
    [admin] Privileges of ann: basic_privs, interact, shout
    as ann
    /grantme fly
    [ann] Your privileges are insufficient. 'basic_privs' only allows you to grant: interact, shout
    /revokeme shout
    /haspriv shout
    [ann] Players online with the "shout" privilege: admin
    /haspriv fly
    [ann] No online player has the "fly" privilege.
  )");
  EXPECT_TRUE(game.has_logged("ACTION: admin granted (basic_privs) privileges to ann"));
  // The restart shows that both changes were stored: basic_privs is still there and the shout that
  // ann took from herself is still gone. Commands then go on as admin.
  game.restart();
  game.play(R"(
    /privs ann
    [admin] Privileges of ann: basic_privs, interact
    /revoke ann all
    [admin] ann does not have any privileges.
  )");
}

TEST(Accounts, RightsFollowTheLatestRegistrationOfAPrivilege) {
  const auto test_mod = [](Core& core) {
    core.register_privilege("quiet", {.give_to_admin = false});
    core.register_privilege("loud", {});
    // The second registration of loud replaces the first, so its refusal to the single player
    // counts. As give_to_admin is not set in it, the administrator goes without loud too; for
    // quiet, which sets just give_to_admin, the single player keeps the right.
    core.register_privilege("loud", {.give_to_singleplayer = false});
  };
  SmallGame singleplayer({.test_mod = test_mod});
  EXPECT_THAT(check_player_privs(singleplayer.core(), "singleplayer", {"quiet", "loud"}).missing,
              testing::ElementsAre("loud"));
  SmallServer server({.test_mod = test_mod});
  // The missing rights come back sorted by name, not in the order in which they were asked for.
  EXPECT_THAT(check_player_privs(server.core(), "admin", {"quiet", "loud", "kick"}).missing,
              testing::ElementsAre("loud", "quiet"));
}

TEST(Accounts, AModsHandlerAnswersEveryPrivilegeCheck) {
  SmallServer game({.test_mod = [](Core& core) {
    // Copying the built-in handler keeps its other operations, so that replacing get_auth changes
    // the reading of accounts and nothing else.
    AuthHandler handler = core.builtin_auth_handler;
    handler.get_auth = [&core](std::string_view name) {
      // Asks the built-in handler by name. Going through the registered handler would call this
      // function again without end.
      auto entry = core.builtin_auth_handler.get_auth(name);
      if (entry && name == "ann") {
        entry->privileges.erase("interact");
        entry->privileges.emplace("fly");
      }
      return entry;
    };
    core.register_authentication_handler(std::move(handler));
  }});
  game.play(R"(
    join ann
    dig 0,0,0
    [ann] refused: You lack the privilege "interact".
    /privs
    [ann] Privileges of ann: fly, shout
  )");
  // Ann starts with interact and shout; the handler takes interact and adds fly. The dig, the list
  // and this direct check must agree on that.
  EXPECT_THAT(check_player_privs(game.core(), "ann", {"fly", "interact", "shout"}).missing,
              testing::ElementsAre("interact"));
  EXPECT_TRUE(game.core().has_privilege("admin", "interact"));
}

TEST(Accounts, APrivilegesOwnHookComesBeforeTheGeneralOnes) {
  Strings calls;
  SmallServer game({.test_mod = [&](Core& core) {
    // Withheld at the start so that granting it is a real change. Its own hook answers true, and
    // the general callbacks then hear nothing of quiet.
    core.register_privilege("quiet", {.give_to_singleplayer = false, .on_grant = [] { return true; }});
    core.register_on_priv_grant(
        [&](std::string_view, std::string_view, std::string_view priv) { calls.emplace_back(priv); });
    // The callback registered before this one returns nothing, which ends the walk, so this one
    // must not be reached for fly either.
    core.register_on_priv_grant([] { ADD_FAILURE() << "the walk goes on only while callbacks answer true"; });
  }});
  game.run("/grantme quiet, fly");
  EXPECT_THAT(calls, testing::ElementsAre("fly"));
}

// Setting a password for a name that has not joined creates the account, which is why its last
// login is unknown at first. The join with sesame also shows that the two spaces before it are not
// part of the password.
TEST(Accounts, PasswordsAreSetButNeverLogged) {
  SmallServer game;
  game.play(R"(
    /setpassword ann  sesame
    [admin] Password of player "ann" set.
    /last-login ann
    [admin] ann's last login time is unknown.
    join ann sesame
    as admin
    /setpassword ann
    [ann] Your password was cleared by admin.
    /setpassword
    [admin] Name field required.
    /remove_player ann
    [admin] Player "ann" is connected, cannot remove.
  )");
  EXPECT_THAT(game.take_log(), testing::Each(testing::Not(testing::HasSubstr("sesame"))));
  // After the join there is a real time to show. The dots stand for digits that differ from run to
  // run.
  EXPECT_THAT(game.run("/last-login ann").at(0), testing::MatchesRegex(".*time was ....-..-..T..:..:..Z."));
}

TEST(Accounts, ANameThatDiffersOnlyInCaseIsRefusedAndStaffEnterAFullServer) {
  // The administrator already takes up the one place. Both accounts are given their rights before
  // they join, and password opens the full server to eve while kick does not do so for bob.
  SmallServer game({.settings = {{"max_users", "1"}}});
  game.core().set_player_privs("bob", {"kick"});
  game.core().set_player_privs("eve", {"password"});
  game.run("join bob");
  game.run("join eve");
  EXPECT_FALSE(game.core().objects.get_player_by_name("bob"));
  EXPECT_TRUE(game.core().objects.get_player_by_name("eve"));

  // Needs a new server, as the one above is full and could refuse the name for that reason.
  EXPECT_THAT(join(SmallServer().run("join Admin"), ""),
              testing::HasSubstr("Cannot create new player called 'Admin'. Another account called 'admin' is already"));
}

TEST(Accounts, CommandsFailWhenTheHandlerLacksTheOperation) {
  SmallServer game({.test_mod = [](Core& core) {
    // Just enough of a handler to read accounts and let ann join. The operations that change or
    // reload accounts are left unset.
    core.register_authentication_handler(
        {.get_auth = core.builtin_auth_handler.get_auth, .create_auth = core.builtin_auth_handler.create_auth});
    // A second handler is refused with an error that names the mod which registered the first.
    EXPECT_EQ(error_of([&] { core.register_authentication_handler({}); }),
              "Add-on authentication handler already registered by test");
  }});
  game.run("join ann");
  game.run("as admin");
  // Drops what the start and the joins have logged, so that the check at the end sees the failed
  // commands alone. A change that did not happen must not be logged as done.
  game.take_log();
  for (const char* line : {"/grant ann fly", "/revoke ann shout", "/revoke admin all", "/setpassword ann x",
                           "/clearpassword ann", "/auth_reload"}) {
    EXPECT_THAT(game.run(line), testing::ElementsAre("[admin] Failed.")) << line;
  }
  EXPECT_THAT(game.take_log(), testing::IsEmpty());
}

TEST(Accounts, TheBuiltInHandlerGivesNewAccountsTheDefaultsAndRecordsTheirJoins) {
  bool told_of_a_grant = false;
  SmallServer game({.settings = {{"default_password", "open"}}, .test_mod = [&](Core& core) {
                      core.register_on_priv_grant([&] { return told_of_a_grant = true; });
                    }});
  Core& core = game.core();
  const AuthHandler& accounts = core.builtin_auth_handler;
  game.take_log();

  // Looking up an unknown name must not create it, as the next check confirms.
  EXPECT_FALSE(accounts.get_auth("ann"));
  EXPECT_FALSE(core.player_exists("ann"));
  // Setting a password creates the missing account with the default rights. The text is stored as
  // it is given, and a last login of -1 means that there has been none.
  EXPECT_TRUE(accounts.set_password("ann", "stored form"));
  const auto ann = accounts.get_auth("ann");
  ASSERT_TRUE(ann);
  EXPECT_EQ(ann->password, "stored form");
  EXPECT_THAT(ann->privileges, testing::ElementsAre("interact", "shout"));
  EXPECT_EQ(ann->last_login, -1);
  EXPECT_TRUE(core.player_exists("ann"));

  const auto dan = accounts.create_auth("dan", "dan's form");
  ASSERT_TRUE(dan);
  EXPECT_EQ(dan->name, "dan");
  EXPECT_EQ(dan->password, "dan's form");
  EXPECT_THAT(dan->privileges, testing::ElementsAre("interact", "shout"));
  EXPECT_EQ(dan->last_login, -1);

  // An account made this way gets exactly the rights given, without the defaults, and its password
  // comes from default_password: bob can join with "open" below. Grant callbacks stay silent when
  // the handler is called directly.
  accounts.set_privileges("bob", {"fly"});
  const auto bob = accounts.get_auth("bob");
  ASSERT_TRUE(bob);
  EXPECT_NE(bob->password, "");
  EXPECT_THAT(bob->privileges, testing::ElementsAre("fly"));
  EXPECT_FALSE(told_of_a_grant);

  game.run("join bob open");
  EXPECT_TRUE(core.objects.get_player_by_name("bob"));
  // Bob leaves before his account is deleted. The second deletion finds nothing and answers false.
  game.run("leave");
  EXPECT_TRUE(accounts.delete_auth("bob"));
  EXPECT_FALSE(accounts.delete_auth("bob"));
  EXPECT_THAT(game.take_log(), testing::IsSupersetOf({
                                   "INFO: Built-in authentication handler adding player 'ann'",
                                   "INFO: Built-in authentication handler adding player 'dan'",
                                   "INFO: Built-in authentication handler adding player 'bob'",
                                   "INFO: Built-in authentication handler deleting player 'bob'",
                               }));

  game.run("join carl");
  const auto carl = accounts.get_auth("carl");
  ASSERT_TRUE(carl);
  // Equality can be exact because the entry is stamped from the game's own clock and no step line
  // follows the join.
  EXPECT_EQ(carl->last_login, core.clock.time());
}

TEST(Accounts, AnAddOnHandlerTakesOverTheCheckOfNewNames) {
  // The add-on is a copy of the built-in handler, so the fact that one is registered is the sole
  // difference. That is enough to let in Admin beside admin, which is refused without an add-on.
  SmallServer game({.test_mod = [](Core& core) { core.register_authentication_handler(core.builtin_auth_handler); }});
  EXPECT_EQ(game.core().get_auth_handler().mod_origin, "test");
  game.run("join Admin");
  EXPECT_TRUE(game.core().objects.get_player_by_name("Admin"));
}

}  // namespace
}  // namespace keldra
