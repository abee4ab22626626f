/*
 * Starts the menu under different conditions: wrong environment types, a custom script, a missing
 * script, news of a release, and background jobs. Settings and files are put in place before
 * start() or open(), and the outcome is read from the page, the log or the error thrown.
 */
#include "tests/menu/menu_fixture.h"

namespace keldra {
namespace {

using StartUp = MenuFixture;

TEST_F(StartUp, RefusesAnUnknownTypeAndTheWrongEngine) {
  EXPECT_EQ(error_of([&] { start_environment("pause", engine.menu_engine()); }),
            "Unrecognized builtin initialization type pause!");
  EXPECT_THROW(start_environment("game", engine.menu_engine()), Error);
}

TEST_F(StartUp, RunsACustomScriptInPlaceOfTheMenu) {
  settings.set("main_menu_script", CUSTOM_MENU_SCRIPT);
  start();
  EXPECT_THAT(take_log(), ElementsAre("INFO: Loaded custom main menu script: " CUSTOM_MENU_SCRIPT));
  // This would open a dialog in the usual menu; here the script's page must stay as it is.
  press("world_create");
  EXPECT_EQ(page, "label[0,0;custom]");
  engine.send_event("a,b");
  // The script passes the event through fgettext, which escapes the comma for the form.
  EXPECT_EQ(page, "a\\,b");
}

TEST_F(StartUp, FallsBackOnlyForAScriptThatCannotBeOpened) {
  const std::string path = folder / "script";
  // The file exists but is not a library. That is an error and does not lead to the default menu,
  // unlike the missing file below.
  write("script", "no library");
  settings.set("main_menu_script", path);
  EXPECT_THAT(error_of([&] { start(); }), HasSubstr("is not a main menu script"));

  std::filesystem::remove(path);
  start();
  EXPECT_THAT(take_log(), AllOf(Contains("ERROR: Failed to load custom main menu script: " + path),
                                Contains("INFO: Falling back to default main menu script")));
  EXPECT_THAT(page, HasSubstr("world_create"));
}

TEST_F(StartUp, TellsOfANewerRelease) {
  // Written before the menu opens, so that the notice is the first page; ok then leads on to the
  // menu.
  write("online/newer_release.json", R"({"version": "9.1"})");
  open();
  EXPECT_THAT(page, HasSubstr("Version 9.1 is available."));
  press("ok");
  EXPECT_THAT(page, HasSubstr("world_create"));
}

TEST_F(StartUp, WorkersAnswerEveryJob) {
  MenuCore& core = open().core;
  Strings results;
  const auto note = [&](const Value& result) { results.push_back(dump(result)); };
  core.handle_async([](MenuWorker&, const Value& parameter) { return Document{.value = parameter}; }, FunctionName{"f"},
                    note);
  core.handle_async([](MenuWorker&, const Value&) { return Document(); }, 1, note);
  core.handle_async([](MenuWorker&, const Value&) -> Document { fail("broken"); }, 1, note);
  // Answers are not given from within handle_async; they arrive with the next engine event.
  EXPECT_TRUE(results.empty());
  engine.send_event("Refresh");
  // A failed job still answers, with nil, and its error goes to the log. An empty document gives
  // nil as well.
  EXPECT_THAT(results, ElementsAre("<function>", "nil", "nil"));
  EXPECT_THAT(take_log(),
              AllOf(Contains("INFO: Initializing asynchronous environment"), Contains(HasSubstr("broken"))));
}

}  // namespace
}  // namespace keldra
