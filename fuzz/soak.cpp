// A seeded soak: several players do random things to a small world with every mod loaded, sensible
// and absurd, through the console's verbs. No callback may raise an error. With --conserve they only
// move, drop and pick up items, and no item may be made or lost.
//
//     keldra_soak [--seed N] [--seconds S] [--conserve] [--verbose]
#include <chrono>
#include <cstdio>
#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "builtin/common/misc_helpers/strings.h"
#include "runtime/number.h"
#include "runtime/random.h"
#include "runtime/text.h"
#include "tests/support/scenario.h"

namespace keldra {
namespace {

using Counts = std::map<std::string, long>;

// What the command line sets; a field keeps its initial value when its option is not given.
struct SoakOptions {
  std::uint64_t seed = 1;
  // Looked at only between rounds, so a round under way is finished first. With 0 no round is
  // played, and the run still ends as a success.
  double seconds = 10;
  bool conserve = false;
  /// Prints every line and what it printed.
  bool verbose = false;
};

const std::vector<std::string> players{"ann", "bob", "cy", "dee"};
// The constructor places a chest at each of these, `slot` moves items in and out of them, and
// `count_items` adds up what they hold, so a position added here takes part in all three.
const std::vector<std::string> chests{"2,0,2", "-2,0,2", "2,0,-2"};

// Absurd words for any place that takes a word.
const std::vector<std::string> absurd{"",
                                      "1e300",
                                      "-1e300",
                                      "nan",
                                      "inf",
                                      "-0",
                                      "0x10",
                                      "99999999999",
                                      ";",
                                      "]",
                                      "\\",
                                      "\"",
                                      "@",
                                      "~",
                                      "(1,2,3)",
                                      "CHG:1e300",
                                      "DCL:-5:7",
                                      "default:stone 65536",
                                      std::string(3000, 'x')};

// Templates for `expand`: `@P` becomes a player's name, `@I` an item, `@N` a number from -10 to
// 10, and `@W` a word that may be absurd. The last entry makes up even the command's name.
const std::vector<std::string> commands{"/help",
                                        "/help all",
                                        "/privs",
                                        "/grant @P all",
                                        "/revoke @P interact",
                                        "/giveme @I",
                                        "/give @P @I 5",
                                        "/time 6:00",
                                        "/time +@N",
                                        "/days",
                                        "/status",
                                        "/home",
                                        "/sethome",
                                        "/killme",
                                        "/spawn",
                                        "/clearinv",
                                        "/teleport @N,@N,@N",
                                        "/pulverize",
                                        "/set -n soak_key @W",
                                        "/me waves",
                                        "/msg @P hello",
                                        "/mods",
                                        "/haspriv interact",
                                        "/rollback_check",
                                        "/area_emerge (0,0,0) (4,4,4)",
                                        "/deleteblocks here",
                                        "/clearobjects quick",
                                        "/kick @P",
                                        "/ban @P",
                                        "/unban @P",
                                        "/auth_reload",
                                        "/remove_player @P",
                                        "/emergeblocks here",
                                        "/fixlight here",
                                        "/admin",
                                        "/@W @W"};

// Plays one game in rounds. The constructor lays out the ground, water, rails and chests and
// stocks the players; `run_for_a_while` then picks a player for each round and lets `act` or, when
// conserving, `move_items` send the lines. Those go through `run`, which remembers them and
// watches for mod errors, while questions go through `answer`, which does neither.
class Soak {
 public:
  // The order matters: the item names must be known before the stacks are picked from them, and
  // each player is stocked right after joining because the `put` lines name no player.
  explicit Soak(const SoakOptions& options)
      : options_(options),
        random_(options.seed),
        game_({.settings = {{"creative_mode", "false"}, {"item_entity_ttl", "0"}, {"enable_damage", "true"}},
               .server = true}) {
    items_ = names("list items");
    nodes_ = names("list nodes");
    run("set -8,-1,-8 8,-1,8 default:dirt_with_grass");
    run("set 4,-1,4 6,-1,6 default:water_source");
    run("set -6,0,-5 6,0,-5 carts:rail");
    for (const std::string& chest : chests) run("set " + chest + " default:chest");
    for (const std::string& name : players) {
      join(name);
      run("/grant " + name + " all");
      for (int slot = 1; slot <= 8; ++slot)
        run(concat("put main:", slot, " ", random_.pick(items_), " ", random_.next(1, 30)));
    }
    // Taken last, when everything is handed out, since every later count is held against it.
    if (options_.conserve) totals_ = count_items();
  }

  /// Whether the world held up.
  bool run_for_a_while() {
    // The steady clock keeps the length of the run free of changes to the system's time.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(options_.seconds);
    while (std::chrono::steady_clock::now() < end) {
      // `leave` may have emptied the list, and the next line needs someone to pick.
      if (online_.empty()) join(random_.pick(players));
      run("as " + random_.pick(online_));
      if (options_.conserve) {
        move_items();
        // Counted after every round, so that the move to blame is among the last lines printed. A
        // round here adds six lines to the history: `as`, the move, and one `as` for each of the
        // four players counted. The 40 lines kept thus reach back over six whole rounds.
        if (!check_totals()) return false;
      } else {
        act();
      }
      // `run` only notes an error, so the rest of the round is still played before the soak stops
      // here.
      if (failed_) return false;
      ++rounds_;
    }
    std::printf("%ld rounds, %ld lines, %zu objects\n", rounds_, lines_, answer("objects").size());
    if (options_.conserve) std::printf("%zu kinds of item, kept\n", totals_.size());
    return true;
  }

 private:
  // Drops the "= " before the answer and reads the rest as a list. Unlike `answer`, it lets a
  // reply that is no such list throw, which `main` reports: without the names there is nothing to
  // play with.
  std::vector<std::string> names(std::string_view query) {
    const Strings printed = game_.run(query);
    return printed.empty() ? std::vector<std::string>{}
                           : nlohmann::json::parse(printed.back().substr(2)).get<std::vector<std::string>>();
  }

  // Harmless for a player already online as far as the list goes: a name is entered once, so
  // nobody is picked more often for having joined twice.
  void join(const std::string& name) {
    run("join " + name + " pw");
    if (std::ranges::find(online_, name) == online_.end()) online_.push_back(name);
  }

  // The acting player is not kept here, so the game is asked for the name, and before the `leave`
  // line, while that player is still there to ask about.
  void leave() {
    const Strings printed = game_.run("player name");
    if (printed.empty() || !printed.back().starts_with("= ")) return;
    const std::string name = nlohmann::json::parse(printed.back().substr(2)).get<std::string>();
    run("leave");
    std::erase(online_, name);
  }

  // A vehicle in front of the player, ridden at once.
  void board() {
    // The places must match what the constructor laid out: water from 4 to 6 along x and z at
    // height -1 for the boat, and the rails at z = -5 from x = -6 to 6 for the cart.
    if (random_.one_in(2)) {
      run("hold boats:boat");
      run(concat("place ", random_.next(4, 6), ",-1,", random_.next(4, 6)));
      return run("place @boats:boat");
    }
    run("hold carts:cart");
    run(concat("place ", random_.next(-6, 6), ",0,-5"));
    run("place @carts:cart");
    run("keys up");
  }

  // The one way for lines that act on the game. The line enters the history before it is run, so a
  // report ends with the line that caused it.
  void run(const std::string& line) {
    history_.push_back(line);
    if (history_.size() > 40) history_.pop_front();
    ++lines_;
    for (const std::string& printed : game_.run(line)) {
      if (options_.verbose) std::printf("%s\n  %s\n", line.c_str(), printed.c_str());
      // Only an error raised in a mod counts as a failure. Other output, such as the refusal of an
      // absurd argument, is to be expected here.
      if (!printed.starts_with("error: mod ")) continue;
      std::fprintf(stderr, "%s\nafter:\n", printed.c_str());
      for (const std::string& earlier : history_) std::fprintf(stderr, "  %s\n", earlier.c_str());
      failed_ = true;
    }
  }

  std::string word() { return random_.one_in(4) ? random_.pick(absurd) : std::to_string(random_.next(-3, 40)); }
  std::string pos() { return concat(random_.next(-6, 6), ",", random_.next(-1, 3), ",", random_.next(-6, 6)); }
  // A third of the picks are chest slots. Of the others three in four are in "main", which stands
  // three times in the array, so overall half are in "main" and a sixth in "craft".
  std::string slot() {
    if (random_.one_in(3)) return concat(random_.pick(chests), ":main:", random_.next(1, 32));
    const char* lists[] = {"main", "main", "main", "craft"};
    return concat(lists[random_.next(0, 3)], ":", random_.next(1, 9));
  }

  std::string expand(std::string text) {
    // The search starts anew after each replacement, so an "@" that was put in is expanded too if
    // a character follows it. "/@W @W" may become "/@ @W"; then "@ " is taken as a placeholder of
    // no known kind and replaced by a word, giving for instance "/7@W". An "@" at the very end
    // stays and ends the loop.
    for (std::size_t at; (at = text.find('@')) != std::string::npos && at + 1 < text.size();) {
      const char kind = text[at + 1];
      const std::string value = kind == 'P'   ? random_.pick(players)
                                : kind == 'I' ? random_.pick(items_)
                                : kind == 'N' ? std::to_string(random_.next(-10, 10))
                                              : word();
      text.replace(at, 2, value);
    }
    return text;
  }

  // These actions may make and destroy items, so they are not used when conserving. The highest
  // number drawn, 17, belongs to `default`; a new case needs a higher bound as well, or it takes
  // the place of the step.
  void act() {
    switch (random_.next(0, 17)) {
      case 0: return run("place " + pos());
      case 1: return run("dig " + pos());
      case 2: return run("use " + (random_.one_in(3) ? "@" + random_.pick(players) : pos()));
      case 3: return run("craft");
      case 4: return run(concat("transfer ", slot(), " ", slot(), " ", random_.next(1, 20)));
      case 5: return run("drop");
      case 6: return run(concat("move ", random_.next(-6, 6), ",", random_.between(0, 2), ",", random_.next(-6, 6)));
      case 7: return run(concat("select ", random_.next(1, 8)));
      case 8: return run(concat("hold ", random_.pick(items_), " ", random_.next(1, 99)));
      case 9: return board();
      case 10: return run(random_.one_in(4) ? "hp 0" : "respawn");
      case 11: return random_.one_in(3) ? leave() : join(random_.pick(players));
      case 12: return random_.one_in(20) ? run("reload") : run("punch @" + random_.pick(players));
      case 13: return run(expand(random_.pick(commands)));
      case 14: return submit_form();
      case 15: return run(concat("set ", pos(), " ", random_.pick(nodes_)));
      case 16: return run(concat("keys ", random_.one_in(2) ? "sneak" : "", " ", random_.one_in(2) ? "jump up" : ""));
      default: return run(concat("step ", random_.between(0.05, 2)));
    }
  }

  // A form that the game showed, with fields named as in its text or not at all.
  void submit_form() {
    const Strings printed = game_.run("player form");
    // The last argument turns exceptions off: a reply that is not JSON gives a discarded value,
    // which is no object, and so leads to an empty name and no fields.
    nlohmann::json form = printed.empty() ? nullptr : nlohmann::json::parse(printed.back().substr(2), nullptr, false);
    // Indexing adds a null member when the key is missing, which then fails the string test. This
    // is why `form` is not const.
    std::string name = form.is_object() && form["name"].is_string() ? form["name"].get<std::string>() : "";
    // Now and then the form is named after a chest, whether or not the game showed that one.
    if (random_.one_in(4)) name = random_.pick(chests);
    std::string line = "submit \"" + name + "\"";
    const std::string text = form.is_object() && form["text"].is_string() ? form["text"].get<std::string>() : "";
    const std::vector<std::string> fields = field_names(text);
    for (int count = random_.next(0, 3); count > 0; --count) {
      const std::string key = fields.empty() || random_.one_in(5) ? random_.pick(absurd) : random_.pick(fields);
      // A blank, a quote or "=" in the key would change how the line splits into words. The
      // attempt is still used up, so fewer fields than drawn may be sent.
      if (key.empty() || key.find_first_of(" \"=") != std::string::npos) continue;
      line += concat(" ", key, "=\"", random_.one_in(2) ? word() : expand("@I"), "\"");
    }
    run(line);
  }

  // The names of a form's elements: the word after the position, or after the size, of each element.
  static std::vector<std::string> field_names(const std::string& text) {
    std::vector<std::string> found;
    for (std::size_t at = 0; (at = text.find('[', at)) != std::string::npos; ++at) {
      const std::size_t end = text.find(']', at);
      if (end == std::string::npos) break;
      const Strings parts = split(text.substr(at + 1, end - at - 1), ";");
      // From "field[1,2;3,1;name;Label]" the position at index 0 is passed over, "3,1" falls out
      // for its comma, and "name" is kept. "Label" is kept too, as one word cannot be told from a
      // name.
      for (std::size_t index = 1; index < parts.size() && index <= 3; ++index) {
        const std::string& part = parts[index];
        if (!part.empty() && part.find_first_of(" ,=\"") == std::string::npos) found.push_back(part);
      }
    }
    return found;
  }

  // Nothing that places, digs, crafts or gives belongs here, as it would change the totals by
  // right. Nobody leaves either, so `count_items` can act as each player. The first case may ask
  // for more than a stack holds.
  void move_items() {
    switch (random_.next(0, 5)) {
      case 0: return run(concat("transfer ", slot(), " ", slot(), " ", random_.next(1, 40)));
      case 1: return run(concat("transfer ", slot(), " ", slot()));
      case 2: return run(concat("select ", random_.next(1, 8)));
      case 3: return run("drop");
      case 4: return run(concat("move ", random_.next(-4, 4), ",0,", random_.next(-4, 4)));
      default: return run(concat("step ", random_.between(0.05, 1)));
    }
  }

  // Adds up the players' lists, the chests and the items lying in the world. It leaves the last
  // player as the acting one, so the caller must choose again before the next action.
  Counts count_items() {
    Counts counts;
    const auto add = [&counts](const nlohmann::json& stack) {
      if (!stack.is_string() || stack.get<std::string>().empty()) return;
      const Strings words = split_words(stack.get<std::string>());
      // "default:stone 12" counts as 12, and "default:stone" alone as 1. Words after the count are
      // ignored, so a change in them goes unnoticed.
      counts[words[0]] += words.size() > 1 ? static_cast<long>(to_number(words[1]).value_or(1)) : 1;
    };
    for (const std::string& name : players) {
      run("as " + name);
      const nlohmann::json lists = answer("player lists");
      for (const char* list : {"main", "craft"}) {
        if (lists.contains(list)) std::ranges::for_each(lists[list], add);
      }
    }
    for (const std::string& chest : chests) {
      // The answer is null when it is refused, and the chest then counts as empty.
      const nlohmann::json main = answer("node " + chest + " lists main");
      if (main.is_array()) std::ranges::for_each(main, add);
    }
    for (const nlohmann::json& object : answer("objects")) {
      if (object.contains("item")) add(object["item"]);
    }
    return counts;
  }

  // Gives null unless the last line printed is an answer, and a discarded value when that is not
  // valid JSON, so callers test the kind before they read it. The question enters neither the
  // history nor the count of lines.
  nlohmann::json answer(const std::string& query) {
    const Strings printed = game_.run(query);
    if (printed.empty() || !printed.back().starts_with("= ")) return nullptr;
    return nlohmann::json::parse(printed.back().substr(2), nullptr, false);
  }

  bool check_totals() {
    const Counts now = count_items();
    if (now == totals_) return true;
    std::fprintf(stderr, "items were made or lost:\n");
    for (const auto& [name, count] : totals_) {
      // A kind that is gone altogether counts as 0: with 12 at the start and none left, the line
      // reads "12, now 0".
      if (now.contains(name) ? now.at(name) != count : count != 0) {
        std::fprintf(stderr, "  %s: %ld, now %ld\n", name.c_str(), count, now.contains(name) ? now.at(name) : 0);
      }
    }
    std::fprintf(stderr, "after:\n");
    for (const std::string& earlier : history_) std::fprintf(stderr, "  %s\n", earlier.c_str());
    return false;
  }

  SoakOptions options_;
  Random random_;
  Scenario game_;
  std::vector<std::string> items_;
  std::vector<std::string> nodes_;
  // Set once by the constructor, and left empty unless items are conserved.
  Counts totals_;
  // Follows only `join` and `leave`; a player removed by a command such as `/kick` stays in it.
  std::vector<std::string> online_;
  std::deque<std::string> history_;
  long rounds_ = 0;
  // Includes the lines of the constructor and the `as` lines of each count.
  long lines_ = 0;
  // Never cleared: one mod error ends the soak.
  bool failed_ = false;
};

}  // namespace
}  // namespace keldra

namespace {

// Gives nothing for an unknown argument and also for `--seed` or `--seconds` as the last one,
// which lacks its value and so falls through to the final branch. A value that does not start as a
// number makes the conversion throw, which `main` catches.
std::optional<keldra::SoakOptions> read_options(int argc, char** argv) {
  keldra::SoakOptions options;
  for (int index = 1; index < argc; ++index) {
    const std::string_view argument = argv[index];
    const bool has_value = index + 1 < argc;
    if (argument == "--seed" && has_value) {
      options.seed = std::stoull(argv[++index]);
    } else if (argument == "--seconds" && has_value) {
      options.seconds = std::stod(argv[++index]);
    } else if (argument == "--conserve") {
      options.conserve = true;
    } else if (argument == "--verbose") {
      options.verbose = true;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace

// Returns 0 when the world held up, 1 when a mod failed or the items changed, and 2 when the soak
// could not be run: for a wrong usage or an exception, also one from the constructor.
int main(int argc, char** argv) {
  try {
    const auto options = read_options(argc, argv);
    if (!options) {
      std::fprintf(stderr, "usage: keldra_soak [--seed N] [--seconds S] [--conserve] [--verbose]\n");
      return 2;
    }
    return keldra::Soak(*options).run_for_a_while() ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "keldra_soak: %s\n", error.what());
    return 2;
  }
}
