/*
 * Adds a chat command that sets the caller's health to zero where damage is enabled, and otherwise
 * asks the respawn callbacks to move the player.
 */
#include "mods/game_commands/game_commands.h"

namespace keldra::game_commands {
namespace {

constexpr Translator S = get_translator("game_commands");

CommandResult kill(Core& core, std::string_view name) {
  const WorldObject player = core.objects.get_player_by_name(name);
  if (!player) return CommandResult::failure(S("You need to be online to be killed!"));
  if (core.settings.get_bool("enable_damage", false)) {
    player->set_hp(0);
    return {};
  }

  // Nobody can die here, so the player is only moved as a respawn would.
  for (const auto& place : core.registered_on_respawnplayers) {
    // The first callback to return true ends the search; one that returns no value counts as
    // false, so the next is tried.
    if (place(player).value_or(false)) return {};
  }
  return CommandResult::failure(S("No static_spawnpoint defined"));
}

}  // namespace

void load(Core& core) {
  core.register_chatcommand("killme", {.description = S("Kill yourself to respawn"),
                                       .func = [&core](std::string_view name) { return kill(core, name); }});
}

}  // namespace keldra::game_commands
