/*
 * Drives the client's scripts through a headless engine and reads back the effects as one text.
 * The engine's callback adds to `heard_` both what the player is shown and what goes to the
 * server, in order, and `heard` hands that over and empties it. So each check sees only what
 * happened since the one before.
 */
#include <gmock/gmock.h>

#include "builtin/init.h"
#include "headless/client/client_host.h"
#include "headless/host/markup.h"
#include "tests/support/test_host.h"

namespace keldra {
namespace {

using testing::HasSubstr;

class ClientScripts : public testing::Test, protected TestHost {
 protected:
  ClientScripts() { engine.attach(core.entry_points()); }

  /// What has been shown (" <") and sent (" >") since the last call.
  std::string heard() {
    // Flushing first lets queued chat messages arrive before the text is taken.
    engine.flush();
    return std::exchange(heard_, {});
  }
  std::string type(std::string_view line) {
    engine.type_chat(line);
    return heard();
  }
  /// The same for a command, without its "Issued command" line.
  std::string run(std::string_view line) { return replace_all(type(line), concat(" <Issued command: ", line), ""); }

  std::string heard_;
  // Stands after `heard_`, which its callback fills, and before `started`, which needs its client
  // engine: members are built in this order.
  headless::ClientHost engine{host, [this](std::string_view side, std::string_view text) {
                                heard_ += concat(side == "client" ? " <" : " >", headless::plain_text(text));
                              }};
  std::unique_ptr<ClientCore> started = start_environment_as<ClientCore>("client", engine.client_engine());
  ClientCore& core = *started;
};

TEST_F(ClientScripts, KeepDotCommandsFromTheServer) {
  // One dot makes a command for the client, while two dots go to the server as ordinary chat. A
  // slash command is shown as issued and also sent.
  const std::pair<const char*, const char*> cases[] = {
      {"hello", " >hello"},
      {"..help", " >..help"},
      {"/time 6", " <Issued command: /time 6 >/time 6"},
      {".", " <Issued command: . <-!- Empty command."},
      {". help", " <Issued command: . help <-!- Empty command."},
      {".fly high", " <Issued command: .fly high <-!- Invalid command: fly"},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(type(line), expected);
  core.run_server_chatcommand("time", "");
  EXPECT_EQ(heard(), " >/time ");
}

TEST_F(ClientScripts, AnswerTheBuiltInCommands) {
  // Waits in the queue until the first case clears it. If that case did not come first, its flush
  // would send the message and " >never sent" would turn up.
  core.client.send_chat_message("never sent");
  const std::pair<const char*, const char*> cases[] = {
      {".clear_chat_queue", " <The out chat queue is now empty."},
      {".list_players", " <Online players: singleplayer"},
      {".help",
       " <Available commands: clear_chat_queue disconnect help list_players\n"
       "Use '.help <cmd>' to get more information, or '.help all' to list everything."},
      {".help all",
       " <Available commands:\n.clear_chat_queue: Clear the out chat queue\n.disconnect: Exit to main menu\n"
       ".help [all | <cmd>]: Get help for commands\n.list_players: List online players"},
      {".help privs", " <Command not available: privs"},
      {".help a b", " <Too many arguments, try using just /help <command>"},
      {".disconnect", " >disconnect"},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(run(line), expected);
  // Without a list of names, the command reports that the server has disabled it.
  engine.player_names.reset();
  EXPECT_EQ(run(".list_players"), " <This command is disabled by server.");
}

TEST_F(ClientScripts, LetModsAddAndInterceptCommands) {
  mods.load("mine", [&] {
    core.get_mod_storage()->set_string("greeting", "hi ");
    // The storage is captured during loading, because `get_mod_storage` gives nothing once no mod
    // is being loaded, as checked below.
    core.register_chatcommand("greet", {.func = [storage = core.get_mod_storage()](std::string_view param) {
                                if (param.empty()) return CommandResult::invalid_usage();
                                return CommandResult::answer(concat(storage->get_string("greeting"), param));
                              }});
  });
  mods.load("guard", [&] {
    // Returning true ends the command here, so "stop" silences even an unknown command that would
    // otherwise bring an error.
    core.register_on_chatcommand([](std::string_view, std::string_view param) { return param == "stop"; });
  });
  EXPECT_FALSE(core.get_mod_storage());

  mods.set_last_run_mod("earlier");
  EXPECT_EQ(run(".greet stop") + run(".unknown stop"), "");
  EXPECT_EQ(mods.get_last_run_mod(), "earlier");
  // Spaces before the parameter are dropped and those within it stay. The greeting without a
  // parameter reports invalid usage, which shows nothing.
  EXPECT_EQ(run(".greet   you  all") + run(".greet"), " <hi you  all");
  EXPECT_EQ(mods.get_last_run_mod(), "mine");
}

TEST_F(ClientScripts, RunTimers) {
  core.after(1.5, [&] { core.client.display_chat_message("due"); });
  core.entry_points().on_globalstep(1);
  EXPECT_EQ(heard(), "");
  // The timer is due at 1.5, so the first second leaves it waiting and the second one, reaching 2,
  // sets it off.
  core.entry_points().on_globalstep(1);
  EXPECT_EQ(heard(), " <due");
}

TEST_F(ClientScripts, ShowTheDeathScreenAndAskForARespawn) {
  core.entry_points().on_death();
  EXPECT_THAT(engine.form->text, testing::AllOf(HasSubstr("#320000b4;true]"), HasSubstr(";You died]"),
                                                HasSubstr(";btn_respawn;Respawn]")));
  // Input for another form is ignored even with the right button. Closing the death screen counts
  // as asking, so exactly one respawn is sent.
  core.entry_points().on_formspec_input("other", {{"btn_respawn", ""}});
  core.entry_points().on_formspec_input("bultin:death", {{"quit", "true"}});
  EXPECT_EQ(heard(), " <form bultin:death >respawn");
}

}  // namespace
}  // namespace keldra
