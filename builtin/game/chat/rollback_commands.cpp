/*
 * Tells who changed a node, and reverts what an actor did, where recording is enabled.
 * /rollback_check works in two steps: the command stores a query under the caller's name, and the
 * caller's next punch on a node takes it out and answers it in chat. /rollback acts at once. Both
 * read their numbers with NumberReader, which falls back to a default when one is absent.
 */
#include "builtin/game/chat/commands.h"
#include "builtin/game/core.h"

namespace keldra {
namespace {

constexpr double highest_limit = 100;
// A log of 100 lines is shown, one of 101 is replaced by a single line.
constexpr std::size_t longest_log = 100;

constexpr const char* disabled = "Rollback functions are disabled.";

bool is_recording(const Core& core) { return core.settings.get_bool("enable_rollback_recording", false); }

/// Takes the numbers off the front of a text, each after optional blanks.
class NumberReader {
 public:
  explicit NumberReader(std::string_view text) : text_(text) {}

  // Without digits only the blanks are consumed and the fallback is returned. Signs and points
  // stop it: "2.5" gives 2, and ".5" stays in front, so a later read falls back too.
  double whole_number_or(double fallback) {
    take_while([](char c) { return c == ' '; });
    return to_number(take_while(is_digit)).value_or(fallback);
  }

  double seconds_or(double fallback) {
    constexpr std::string_view no_limit = "inf";
    // A look ahead that consumes nothing, so whole_number_or starts from the same place.
    const auto [word, rest] = cut_first_word(trim(text_));
    // "inf", as the help offers, where digits alone would be read; a limit after it is still taken.
    if (word != no_limit) return whole_number_or(fallback);
    text_ = rest;
    return std::numeric_limits<double>::infinity();
  }

  template <class Predicate>
  std::string_view take_while(Predicate predicate) {
    const std::string_view taken(text_.begin(), std::ranges::find_if_not(text_, predicate));
    text_.remove_prefix(taken.size());
    return taken;
  }

 private:
  std::string_view text_;
};

struct Query {
  double range = 0;
  // A double, because "inf" becomes infinity.
  double seconds = 86400;
  double limit = 5;
};

Query read_query(std::string_view param) {
  NumberReader numbers(param);
  // Anything before the first digit is skipped. "3 inf 10" gives range 3, no time limit and limit
  // 10; "3" alone leaves 86400 seconds and limit 5.
  numbers.take_while(std::not_fn(is_digit));
  Query query;
  query.range = numbers.whole_number_or(query.range);
  query.seconds = numbers.seconds_or(query.seconds);
  query.limit = numbers.whole_number_or(query.limit);
  return query;
}

void answer_query(Core& core, const Query& query, Vector pos, WorldObject puncher) {
  const auto tell = [&](const std::string& line) { core.server.chat_send_player(puncher->get_player_name(), line); };
  tell(S("Checking @1 ...", pos_to_string(pos)));
  auto actions = core.server.rollback_get_node_actions(pos, query.range, query.seconds, clamp_to(query.limit));
  // No list at all is told as disabled functions, unlike an empty list, which means that nothing
  // was found.
  if (!actions) return tell(S(disabled));
  if (actions->empty()) return tell(S("Nobody has touched the specified location in @1 seconds.", query.seconds));

  std::ranges::reverse(*actions);
  for (const RollbackAction& action : *actions) {
    tell(S("@1 @2 @3 -> @4 @5 seconds ago.", pos_to_string(action.pos), action.actor, action.oldnode.name,
           action.newnode.name, core.clock.time() - action.time));
  }
}

CommandResult rollback_check(Core& core, std::string_view caller, std::string_view param) {
  if (!is_recording(core)) return refuse(disabled);
  const Query query = read_query(param);
  if (query.limit > highest_limit) return refuse("That limit is too high!");

  // The query is copied, as the callback outlives this call; core is held by reference. A second
  // /rollback_check before the punch replaces the first query.
  core.rollback_punch_callbacks[std::string(caller)] = [&core, query](Vector pos, Node, WorldObject puncher) {
    answer_query(core, query, pos, puncher);
  };
  return answer("Punch a node (range=@1, seconds=@2, limit=@3).", query.range, query.seconds, query.limit);
}

CommandResult revert(Core& core, std::string_view actor, double seconds) {
  const RollbackOutcome outcome = core.server.rollback_revert_actions_by(actor, seconds);
  Strings lines = outcome.log.size() > longest_log ? Strings{S("(log is too long to show)")} : outcome.log;
  // Added in either case, so the outcome shows even when the log is left out.
  lines.push_back(S(outcome.success ? "Reverting actions succeeded." : "Reverting actions FAILED."));
  return {outcome.success, join(lines, "\n")};
}

/// What follows the first colon that has no blank after it.
std::optional<std::string_view> text_of_actor(std::string_view param) {
  // A colon at the very end does not count either: ":tnt 30" gives "tnt 30", "tnt:" gives nothing.
  for (std::size_t at = 0; at + 1 < param.size(); ++at) {
    if (param[at] == ':' && param[at + 1] != ' ') return param.substr(at + 1);
  }
  return std::nullopt;
}

CommandResult rollback(Core& core, std::string_view caller, std::string_view param) {
  if (!is_recording(core)) return refuse(disabled);
  const auto actor_text = text_of_actor(param);
  const auto [who, rest] = cut_first_word(actor_text.value_or(trim(param)));
  if (who.empty()) return refuse("Invalid parameters. See /help rollback and /help rollback_check.");

  const double seconds = NumberReader(rest).seconds_or(60);
  const char* notice =
      actor_text ? "Reverting actions of @1 since @2 seconds." : "Reverting actions of player '@1' since @2 seconds.";
  core.server.chat_send_player(caller, S(notice, who, seconds));
  // An actor after a colon is passed as typed, a plain name gets a prefix: "Ann 30" reverts
  // "player:Ann" for 30 seconds.
  return revert(core, concat(actor_text ? "" : "player:", who), seconds);
}

constexpr CommandRow commands[] = {
    {.name = "rollback_check",
     .params = "[<range>] [<seconds>] [<limit>]",
     .description = "Check who last touched a node or a node near it within the time specified by <seconds>. Default: "
                    "range = 0, seconds = 86400 = 24h, limit = 5. Set <seconds> to inf for no time limit",
     .privs = "rollback",
     .run = rollback_check},
    {.name = "rollback",
     .params = "(<name> [<seconds>]) | (:<actor> [<seconds>])",
     .description = "Revert actions of a player. Default for <seconds> is 60. Set <seconds> to inf for no time limit",
     .privs = "rollback",
     .run = rollback},
};

}  // namespace

void register_rollback_commands(Core& core) {
  register_commands(core, commands);
  core.register_on_punchnode([&core](Vector pos, Node node, WorldObject puncher) {
    // Extracting removes the entry before it runs, so one command answers one punch; punches
    // without a pending query do nothing here.
    const auto pending = core.rollback_punch_callbacks.extract(puncher->get_player_name());
    if (pending) pending.mapped()(pos, node, puncher);
  });
}

}  // namespace keldra
