/*
 * Runs the menu and the client from scripts and compares what they print. Each `run` builds a new
 * `Program` on the same user folder, so worlds and written settings pass from one run to the next
 * within a test. That is how the tests can create worlds first, then play, damage or delete them.
 */
#include <gmock/gmock.h>

#include "app/client/client_mode.h"
#include "app/menu/menu_mode.h"
#include "runtime/files.h"
#include "tests/support/temporary_folder.h"

namespace keldra::app {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Modes : public testing::Test {
 protected:
  /// The lines that the script prints, and its error lines.
  Strings run(void (*mode)(Program&, LineReader&), std::string_view script, TextMap<std::string> overrides = {}) {
    Strings printed;
    Output output([&](std::string_view line) { printed.emplace_back(line); },
                  [&](std::string_view line) {
                    // Other lines on this channel are dropped, so the expected lists need to name
                    // errors only.
                    if (line.starts_with("error:")) printed.emplace_back(line);
                  });
    overrides["mg_name"] = "singlenode";
    Program program({.user = user.path(), .config = user / "keldra.conf", .settings = overrides, .seed = 1}, output);
    EXPECT_TRUE(write_file_safely(user / "script", script));
    LineReader lines(user / "script");
    mode(program, lines);
    // Without this, the next run would not see the settings that this one changed.
    program.settings.write_changes();
    return printed;
  }

  void create_two_worlds() {
    // The second world gets an empty name and becomes "world1". It is made without creative mode,
    // although the first one had it.
    run(run_menu, R"(submit world_create=1
                     submit cb_creative_mode=1
                     submit world_create_confirm=1 te_world_name="my art"
                     submit world_create=1
                     submit cb_enable_damage=1
                     submit world_create_confirm=1 te_world_name=)");
  }

  TemporaryFolder user;
};

TEST_F(Modes, AWorldFromTheMenuIsPlayedInTheModeItWasMadeIn) {
  create_two_worlds();
  EXPECT_THAT(run(run_menu, "submit \"play_my art=1\"\nsetting creative_mode\nplayer name\nworlds"),
              ElementsAre("[menu] start my art", "= \"true\"", "= \"singleplayer\"", HasSubstr("error: line 4:")));
  // Enter starts world1, the world made last, even though "my art" was the last one played. Its
  // own mode is "false" until an override from outside says otherwise.
  const std::string_view start_remembered = "submit key_enter=true\nsetting creative_mode";
  EXPECT_THAT(run(run_menu, start_remembered), ElementsAre("[menu] start world1", "= \"false\""));
  EXPECT_THAT(run(run_menu, start_remembered, {{"creative_mode", "true"}}),
              ElementsAre("[menu] start world1", "= \"true\""));
}

TEST_F(Modes, AFailedStartLeadsBackToTheMenu) {
  create_two_worlds();
  ASSERT_TRUE(write_file_safely(user / "worlds/world1/world.sqlite", "no database at all"));
  // With world1 deleted, only one world is left, so "worlds 2" gives null. `MenuQuit` ends the
  // script, which is why the echo after it prints nothing.
  EXPECT_THAT(run(run_menu, R"(submit play_world1=1
                               form
                               submit btn_reconnect_yes=1
                               gamedata errormessage
                               submit btn_error_confirm=1
                               submit world_delete_world1=1
                               submit world_delete_confirm=1
                               worlds 2
                               event MenuQuit
                               echo too late)"),
              ElementsAre("[menu] start world1", HasSubstr("is damaged]"), HasSubstr("cannot connect"), "= null"));
}

TEST_F(Modes, TheClientPrintsWhatItShowsAndSends) {
  // The lone dot command is answered by the client and never appears as a "[server]" line.
  EXPECT_THAT(
      run(run_client, "form\nsay hi\n.x\ndie\nform name\nsubmit bultin:death\nstep 1 0"),
      ElementsAre("= null", "[server] hi", "[client] Issued command: .x", "[client] -!- Invalid command: x",
                  "[client] form bultin:death", "= \"bultin:death\"", "[server] respawn", HasSubstr("error: line 7:")));
}

}  // namespace
}  // namespace keldra::app
