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
  SmallServer().play(R"(
    /grantme fly
    /revoke admin fly, kick
    [admin] Note: Cannot revoke from admin: kick
    [admin] Privileges of admin: ban, basic_privs, interact, kick, password, privs, server, shout
  )");
}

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
    core.register_privilege("loud", {.give_to_singleplayer = false});
  };
  SmallGame singleplayer({.test_mod = test_mod});
  EXPECT_THAT(check_player_privs(singleplayer.core(), "singleplayer", {"quiet", "loud"}).missing,
              testing::ElementsAre("loud"));
  SmallServer server({.test_mod = test_mod});
  EXPECT_THAT(check_player_privs(server.core(), "admin", {"quiet", "loud", "kick"}).missing,
              testing::ElementsAre("loud", "quiet"));
}

TEST(Accounts, APrivilegesOwnHookComesBeforeTheGeneralOnes) {
  Strings calls;
  SmallServer game({.test_mod = [&](Core& core) {
    core.register_privilege("quiet", {.give_to_singleplayer = false, .on_grant = [] { return true; }});
    core.register_on_priv_grant(
        [&](std::string_view, std::string_view, std::string_view priv) { calls.emplace_back(priv); });
    core.register_on_priv_grant([] { ADD_FAILURE() << "the walk goes on only while callbacks answer true"; });
  }});
  game.run("/grantme quiet, fly");
  EXPECT_THAT(calls, testing::ElementsAre("fly"));
}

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
  EXPECT_THAT(game.run("/last-login ann").at(0), testing::MatchesRegex(".*time was ....-..-..T..:..:..Z."));
}

TEST(Accounts, ANameThatDiffersOnlyInCaseIsRefusedAndStaffEnterAFullServer) {
  SmallServer game({.settings = {{"max_users", "1"}}});
  game.core().set_player_privs("bob", {"kick"});
  game.core().set_player_privs("eve", {"password"});
  game.run("join bob");
  game.run("join eve");
  EXPECT_FALSE(game.core().objects.get_player_by_name("bob"));
  EXPECT_TRUE(game.core().objects.get_player_by_name("eve"));

  EXPECT_THAT(join(SmallServer().run("join Admin"), ""),
              testing::HasSubstr("Cannot create new player called 'Admin'. Another account called 'admin' is already"));
}

TEST(Accounts, CommandsFailWhenTheHandlerLacksTheOperation) {
  SmallServer game({.test_mod = [](Core& core) {
    core.register_authentication_handler(
        {.get_auth = core.builtin_auth_handler.get_auth, .create_auth = core.builtin_auth_handler.create_auth});
    EXPECT_EQ(error_of([&] { core.register_authentication_handler({}); }),
              "Add-on authentication handler already registered by test");
  }});
  game.run("join ann");
  game.run("as admin");
  game.take_log();
  for (const char* line :
       {"/grant ann fly", "/revoke ann shout", "/setpassword ann x", "/clearpassword ann", "/auth_reload"}) {
    EXPECT_THAT(game.run(line), testing::ElementsAre("[admin] Failed.")) << line;
  }
  EXPECT_THAT(game.take_log(), testing::IsEmpty());
}

}  // namespace
}  // namespace keldra
