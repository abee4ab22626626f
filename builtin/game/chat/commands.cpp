#include "builtin/game/chat/commands.h"

#include "builtin/game/core.h"
#include "runtime/pattern.h"

namespace keldra {

void register_commands(Core& core, std::span<const CommandRow> rows) {
  for (const CommandRow& row : rows) {
    core.register_chatcommand(row.name, {.params = row.params.empty() ? "" : S(row.params),
                                         .description = S(row.description),
                                         .privs = string_to_privs(row.privs),
                                         .func = std::bind_front(row.run, std::ref(core))});
  }
}

std::optional<CommandLine> cut_word_and_text(std::string_view param) {
  param.remove_prefix(std::min(param.find_first_not_of(' '), param.size()));
  const std::size_t blank = param.find(' ');
  if (blank == std::string_view::npos || blank + 1 == param.size()) return std::nullopt;
  return CommandLine{.word = param.substr(0, blank), .rest = param.substr(blank + 1)};
}

std::optional<TypedCoordinates> TypedCoordinates::cut(std::string_view text) {
  const auto match = find_pattern(text, "^([%d.~%-]+)[, ] *([%d.~%-]+)[, ] *([%d.~%-]+)$");
  if (!match) return std::nullopt;
  return TypedCoordinates{match->captures[0], match->captures[1], match->captures[2]};
}

std::optional<Vector> TypedCoordinates::read(std::optional<Vector> relative_to) const {
  return parse_coordinates(x, y, z, relative_to);
}

std::optional<Vector> position_of(const Core& core, std::string_view name) {
  const WorldObject player = core.objects.get_player_by_name(name);
  return player ? std::optional(player->get_pos()) : std::nullopt;
}

}  // namespace keldra
