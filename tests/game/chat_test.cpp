/*
 * Checks what comes back when a player types into chat: the formatted message, the dispatcher's
 * refusals, the help texts and forms, and the profiler's report. Replies are strings that start
 * with the receiver's name in brackets, and an error shows as a line of its own. Most tests type
 * as admin, who starts without rights such as give and fly, and some switch to ann, who has fewer.
 */
#include "tests/game/small_game.h"

namespace keldra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each placeholder is filled once, at its first place in the format. The second @name therefore
// stays, and @timestamp inside the message is left as typed. A format without @message is reported
// when somebody speaks, not when it is set.
TEST(Chat, FillsTheFormatWithoutExpandingTheMessage) {
  SmallServer game({.settings = {{"chat_message_format", "@name says @message (@name)"}}});
  game.play(R"(
    say 100% @timestamp
    [admin] admin says 100% @timestamp (@name)
    /set chat_message_format @name
    say hello
    error: mod ??: Invalid chat message format - missing @message
  )");
}

TEST(Chat, TheDispatcherExplainsEachRefusal) {
  SmallServer game({.test_mod = [](Core& core) {
    core.register_chatcommand("picky",
                              {.params = "<x>", .description = "Is picky", .func = CommandResult::invalid_usage});
    // Answering true takes the command over before it is looked up, so /secret gives neither a
    // reply nor the notice of an invalid command.
    core.register_on_chatcommand([](std::string_view, std::string_view command) { return command == "secret"; });
  }});
  // A space right after the slash leaves the command name empty. The last refusal lists both
  // missing rights at once, since ann has lost interact and was not given give.
  game.play(R"(
    / days
    [admin] -!- Empty command.
    /nothing
    [admin] -!- Invalid command: nothing
    /picky
    [admin] -!- Invalid command usage.
    [admin] /picky <x>: Is picky
    /revokeme interact
    join ann
    as admin
    /revoke ann interact
    as ann
    /spawnentity x
    [ann] You don't have permission to run this command (missing privileges: give, interact).
  )");
  EXPECT_THAT(game.run("/secret"), testing::IsEmpty());
}

TEST(Chat, ASlowCommandTellsItsRunTime) {
  // A run time cannot be below -1, so even the fastest command counts as slow. The time is
  // appended to the command's answer; /me returns none, so there it becomes a line of its own.
  SmallServer game({.settings = {{"chatcommand_msg_time_threshold", "-1"}}});
  EXPECT_THAT(game.run("/days").at(0),
              testing::MatchesRegex("\\[admin\\] Current day is 0. \\([0-9]\\.[0-9]{5}\u00A0s\\)"));
  EXPECT_THAT(game.run("/me waves"), ElementsAre("[admin] * admin waves", HasSubstr("Command execution took 0.")));
}

TEST(Chat, NoLineBreaksACommand) {
  SmallServer game({.settings = {{"enable_rollback_recording", "true"}}});
  // With the rights granted and recording switched on, commands get past those refusals and reach
  // the reading of their parameters.
  game.run("/grantme all");
  // Four hundred nines are more than a double can hold, so reading them as a number overflows.
  const std::string huge(400, '9');
  const Strings params = {"",
                          "~",
                          "-",
                          "admin",
                          "admin " + huge,
                          "here " + huge,
                          "here 30000",
                          "~" + huge + ":00",
                          "1,2," + huge,
                          "(0,0,0) (9e9,1,1)",
                          ":",
                          "\xff\x1b(T@",
                          "__builtin:falling_node",
                          std::string(20000, '1')};
  for (const auto& [name, def] : game.core().registered_chatcommands) {
    // These would stop the server or throw out admin, who has to type the remaining lines.
    if (name == "shutdown" || name == "kick" || name == "ban") continue;
    for (const std::string& param : params) {
      // Each also accepts an empty list, so a command may stay silent. An error line would fail
      // here because it does not start with the name.
      EXPECT_THAT(game.run(concat("/", name, " ", param)), testing::Each(testing::StartsWith("[admin]")))
          << name << " " << param;
    }
  }
  // Some commands finish in later steps, as /emergeblocks does, so that work gets its time as
  // well.
  game.play("step 3");
}

// The list for ann leaves out what she may not run, such as ban. An option is a dash with letters:
// -5 is taken for a command name, and --t is refused.
TEST(Help, AnswersInChatWithWhatTheCallerMayRun) {
  SmallServer game;
  game.play(R"(
    join ann
    /help -t
    [ann] Available commands: admin clearinv days grant grantme help last-login me mods msg privs pulverize revoke revokeme status time
    [ann] Use '/help <cmd>' to get more information, or '/help all' to list everything.
    /help all -t
    [ann] Available commands:
    [ann] /admin: Show the name of the server owner
    /help privs -t
    [ann] basic_privs: Can modify basic privileges (interact, shout)
    /help -5
    [ann] Command not available: -5
    /help --t
    [ann] Invalid parameters (see /help help).
    /help a b
    [ann] Too many arguments, try using just /help <command>
  )");
}

TEST(Help, TheFormsShowRightsAndFollowClicks) {
  SmallServer game;
  game.run("step 0.05");
  // Registered after the first step, when the list in the form is already fixed; the form must not
  // show it.
  game.core().register_chatcommand("late", {});
  // Rows count from the heading: 1 is the title row, 2 the group, 3 admin, and the double click on
  // row 5 meets /ban. That row stays selected in the form asked for next.
  game.play(R"(
    /help
    [admin] form __builtin:help_cmds
    submit __builtin:help_cmds list=DCL:5:1
    [admin] Command: /ban [<name>]
  )");
  const std::string form = game.ask("player form text");
  EXPECT_THAT(form, HasSubstr("#FFF,0,Command,Parameters,#7AF,0,??,,#7F7,1,admin,,"));
  // The grey #BBB marks what the caller may not use, here giveme, against #7F7 for admin.
  EXPECT_THAT(form, HasSubstr("#BBB,1,giveme,"));
  EXPECT_THAT(form, HasSubstr(";5]box["));
  EXPECT_THAT(form, HasSubstr("Ban the IP of a player"));
  EXPECT_THAT(form, testing::Not(HasSubstr(",late,")));
  game.run("/help privs");
  EXPECT_THAT(game.ask("player form text"), HasSubstr("#BBB,0,fly,Can use fly mode"));
}

TEST(Profiler, ReportsWhatEachModHasRun) {
  SmallServer game(
      {.settings = {{"profiler.load", "true"}}, .test_mod = [](Core& core) { core.register_globalstep([] {}); }});
  // Half a second runs the step callback ten times, so a step lasts 0.05 seconds.
  game.run("step 0.5");
  EXPECT_THAT(game.run("/profiler"), testing::Contains(HasSubstr("test globalstep: 10 calls")));
  game.run("/profiler reset");
  EXPECT_THAT(game.run("/profiler"), ElementsAre(HasSubstr("?? /profiler: 1 calls")));
}

}  // namespace
}  // namespace keldra
