/*
 * Types console commands into a game in a bare world and checks what comes back. `run` hands over
 * the printed lines for matching, while the scripts for `play` carry the expected answer right
 * below the command. Answers start with "= " and hold JSON; refusals start with "error: " and the
 * number of the line.
 */
#include "tests/headless/bare_world.h"

namespace keldra {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(Console, RefusesALineThatItCannotCarryOutAndChangesNothing) {
  Scenario game(bare_world());
  game.play("hold test:stone 5");
  // Joins the player, the time and a count of nodes into one text. The player holds 5 stones
  // beforehand, so that a command which wrongly takes some would show.
  const auto state = [&] { return game.ask("player") + game.ask("time") + game.ask("count -200,-1,-1 200,1,1"); };
  const std::string before = state();
  for (const char* line : {
           "dance",
           "say",
           "drop it",
           "node",
           "as \"singleplayer",
           "move 1,2",
           "move 1,2,3,4",
           "move 0,nan,0",
           "move 1e999,0,0",
           "look 0,0,0",
           "select 0",
           "select 33",
           "select 1.5",
           "keys sneak fly",
           "hp inf",
           "step -1",
           "step 1 0",
           "step nan",
           "step 1e300",
           "step 1 1 1",
           "set 100,0,0 no:node",
           "set 0,0,0 1,1,1",
           "set 0,0,0 test:stone 256",
           "set 0,0,0 test:stone 1 2",
           "set -9e9,0,-9e9 9e9,0,9e9 air",
           "set 0,1e6,0 air",
           "count -9e9,0,-9e9 9e9,0,9e9",
           "put main:0 air",
           "put nowhere:1 air",
           "put main air",
           "put detached:none:main:1 air",
           "transfer main:1 main:2 0",
           "transfer main:1 0,0,0:main:1",
           "punch @nobody",
           "place 0,0,0 up",
           "submit form key",
           "flood 0,0,0 no:liquid",
           "list things",
       }) {
    EXPECT_THAT(game.run(line), ElementsAre(StartsWith("error: line 1: "))) << line;
  }
  EXPECT_EQ(state(), before);
  game.play("leave\n inv\n error: line 1: no player is online");
}

TEST(Console, TakesTextAsTypedAndPrintsItWithoutMarkup) {
  Scenario game(bare_world());
  EXPECT_THAT(game.run("  echo   a \"b  \\n"), ElementsAre("a \"b  \\n"));
  game.core().server.chat_send_all(colorize("red", translate("test", "one@n@1", {"two"})));
  // The empty line only collects what chat has brought. The translated text breaks at "@n" and has
  // "two" in place of "@1", and each half gets the sender's prefix.
  EXPECT_THAT(game.run(""), ElementsAre("[singleplayer] one", "[singleplayer] two"));

  game.core().map.get_meta({}).set_string("a key", translate("test", "\"x\"\n\xff"));
  // Quotes in the middle of a word keep its space, so this reads the field "a key". The byte 0xff
  // is not valid UTF-8 and comes out as the replacement character.
  EXPECT_THAT(game.run("node 0,0,0 meta a\" \"key"), ElementsAre("= \"\\\"x\\\"\\n\xef\xbf\xbd\""));
}

TEST(Console, AnswersInJsonAndPicksMembers) {
  Scenario game(bare_world([](Core& core) {
    const GroupCap cap{.times = {{1, 2.5}, {2, 1}}, .uses = 3};
    core.register_tool("test:pick",
                       {.tiles = Tiles{}, .tool_capabilities = ToolCapabilities{.groupcaps = {{{"cracky", cap}}}}});
    core.register_alias("pick", "test:pick");
  }));
  game.play("move 1,-0,2.5");
  // Members of a list count from 1, so "pos 3" is 2.5, while 0 and 4 lie outside and give null.
  // Going into a plain number gives null as well, and a function shows as true.
  const std::pair<const char*, const char*> answers[] = {
      {"player pos", "[1,0,2.5]"},
      {"player pos 3", "2.5"},
      {"player pos 0", "null"},
      {"player pos 4", "null"},
      {"player hp more", "null"},
      {"player meta", "{}"},
      {"item pick tool_capabilities groupcaps cracky times", R"({"1":2.5,"2":1})"},
      {"item pick tiles", "[]"},
      {"item pick groups", "{}"},
      {"item pick on_drop", "true"},
      {"item \"\" type", R"("none")"},
      {"item never:named", "null"},
      {"list tools", R"(["test:pick"])"},
      {"list abms", "[]"},
      {"setting mg_name", R"("singlenode")"},
      {"setting unset", "null"},
  };
  for (const auto& [query, answer] : answers) EXPECT_THAT(game.run(query), ElementsAre(concat("= ", answer))) << query;
}

TEST(Console, RoundsTimeUpToWholeSteps) {
  int steps = 0;
  Scenario game(bare_world([&](Core& core) { core.register_globalstep([&] { ++steps; }); }));
  // The second number is the length of a step. As doubles, 2.1 / 0.3 comes out just above 7, so
  // simply rounding up would make 8 steps.
  for (const auto& [line, count] : {std::pair{"step 0", 0}, {"step 0.01", 1}, {"step 0.35", 7}, {"step 2.1 0.3", 7}}) {
    steps = 0;
    game.play(line);
    EXPECT_EQ(steps, count) << line;
  }
}

TEST(Console, FallsBackOnTheLastPlayerToJoin) {
  Scenario game(bare_server());
  game.play(R"(
    join ann
    join bob
    join cid
    as ann
    leave
    player name
    = "cid"
  )");
}

TEST(Console, SetsScenesOfProtectionAndFloods) {
  Scenario game(bare_world([](Core& core) { core.register_node("test:dam", {.on_flood = [] { return true; }}); }));
  // Node 1 lies in both areas, and ann's still keeps the player from digging it. So only nodes 2
  // and 3 are dug, which makes 2 stones. The flood then fills node 2, but the dam at 3 refuses it,
  // leaving stone at 0, 1 and 2.
  game.play(R"(
    set 0,0,0 3,0,0 test:stone
    protect 1,0,0 0,0,0 ann
    protect 1,0,0 2,0,0 singleplayer
    dig 0,0,0
    dig 1,0,0
    dig 2,0,0
    dig 3,0,0
    inv 1
    = "test:stone 2"
    set 3,0,0 test:dam
    flood 2,0,0 test:stone
    flood 3,0,0 test:stone
    count 0,0,0 3,0,0
    = {"test:stone": 3, "test:dam": 1}
  )");
}

}  // namespace
}  // namespace keldra
