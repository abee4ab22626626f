#include <variant>

#include "builtin/game/chat/commands.h"
#include "builtin/game/core.h"
#include "builtin/game/misc.h"

namespace keldra {
namespace {

/// The area that a player has typed, or the reason why it is none.
std::variant<Area, CommandResult> parse_range_str(const Core& core, std::string_view caller, std::string_view text) {
  std::optional<Area> area;
  if (const Strings words = split(text, " "); !words.empty() && words.front() == "here") {
    area = get_player_radius_area(core, caller, words.size() > 1 ? to_number(words[1]).value_or(0) : 0);
    if (!area) return refuse("Unable to get position of player @1.", caller);
  } else {
    area = string_to_area(text, position_of(core, caller));
  }
  // A corner of NaN or an infinity ("here inf") bounds no area of the map.
  if (area && area->minp.is_finite() && area->maxp.is_finite()) return *area;
  return refuse("Incorrect area format. Expected: (x1,y1,z1) (x2,y2,z2)");
}

/// Makes a command of something that is done to an area.
template <CommandResult (*action)(Core&, std::string_view caller, const Area&)>
CommandResult on_area(Core& core, std::string_view caller, std::string_view param) {
  const auto parsed = parse_range_str(core, caller, param);
  const Area* area = std::get_if<Area>(&parsed);
  return area ? action(core, caller, *area) : std::get<CommandResult>(parsed);
}

CommandResult answer_with_area(std::string_view text, const Area& area) {
  return answer(text, pos_to_string(area.minp, 1), pos_to_string(area.maxp, 1));
}

CommandResult load_failure() { return refuse("Failed to load one or more blocks in area."); }

struct EmergeProgress {
  std::string requestor;
  double start_time = 0;
  int current_blocks = 0;
  int total_blocks = 0;
};

void count_emerged_block(Core& core, EmergeProgress& progress, int calls_remaining) {
  if (progress.total_blocks == 0) progress.total_blocks = calls_remaining + 1;
  if (++progress.current_blocks != progress.total_blocks) return;
  const std::string milliseconds = fmt::format("{:.2f}", (core.clock.cpu_time() - progress.start_time) * 1000);
  core.server.chat_send_player(progress.requestor,
                               S("Finished emerging @1 blocks in @2ms.", progress.total_blocks, milliseconds));
}

void report_until_done(Core& core, const std::shared_ptr<const EmergeProgress>& progress) {
  constexpr double interval = 2;
  core.after(interval, [&core, progress] {
    const int done = progress->current_blocks;
    const int total = progress->total_blocks;
    if (done == total) return;
    const std::string percent = fmt::format("{:.1f}", 100.0 * done / total);
    core.server.chat_send_player(progress->requestor,
                                 S("emergeblocks update: @1/@2 blocks emerged (@3%)", done, total, percent));
    report_until_done(core, progress);
  });
}

CommandResult emergeblocks(Core& core, std::string_view caller, const Area& area) {
  const auto progress = std::make_shared<EmergeProgress>(EmergeProgress{std::string(caller), core.clock.cpu_time()});
  const auto on_block = [&core, progress](Vector, EmergeAction, int calls_remaining) {
    count_emerged_block(core, *progress, calls_remaining);
  };
  // An area that the engine refuses is never loaded, so no start is announced and no report is due.
  if (!core.map.emerge_area(area, on_block)) return load_failure();
  report_until_done(core, progress);
  return answer_with_area("Started emerge of area ranging from @1 to @2.", area);
}

CommandResult deleteblocks(Core& core, std::string_view /*caller*/, const Area& area) {
  if (!core.map.delete_area(area)) return refuse("Failed to clear one or more blocks in area.");
  return answer_with_area("Successfully cleared area ranging from @1 to @2.", area);
}

CommandResult fixlight(Core& core, std::string_view /*caller*/, const Area& area) {
  if (!core.map.fix_light(area)) return load_failure();
  return answer_with_area("Successfully reset light in the area ranging from @1 to @2.", area);
}

constexpr CommandRow commands[] = {
    {.name = "emergeblocks",
     .params = "(here [<radius>]) | (<pos1> <pos2>)",
     .description = "Load (or, if nonexistent, generate) map blocks contained in area pos1 to pos2 (<pos1> and <pos2> "
                    "must be in parentheses)",
     .privs = "server",
     .run = on_area<emergeblocks>},
    {.name = "deleteblocks",
     .params = "(here [<radius>]) | (<pos1> <pos2>)",
     .description = "Delete map blocks contained in area pos1 to pos2 (<pos1> and <pos2> must be in parentheses)",
     .privs = "server",
     .run = on_area<deleteblocks>},
    {.name = "fixlight",
     .params = "(here [<radius>]) | (<pos1> <pos2>)",
     .description = "Resets lighting in the area between pos1 and pos2 (<pos1> and <pos2> must be in parentheses)",
     .privs = "server",
     .run = on_area<fixlight>},
};

}  // namespace

void register_area_commands(Core& core) { register_commands(core, commands); }

}  // namespace keldra
