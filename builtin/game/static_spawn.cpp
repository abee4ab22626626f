#include "builtin/game/static_spawn.h"

#include "builtin/game/core.h"
#include "builtin/game/misc_s.h"

namespace keldra {

void load_static_spawn(Core& core) {
  static constexpr std::string_view key = "static_spawnpoint";
  const std::string text = core.settings.get(key).value_or("");
  if (!text.empty() && !string_to_pos(text)) core.log.error("The {} setting is invalid: \"{}\"", key, text);

  const auto put_player_in_spawn = [&core](WorldObject player) {
    const auto pos = setting_get_pos(core.settings, key);
    if (pos) player->set_pos(*pos);
    return pos.has_value();
  };
  core.register_on_newplayer(put_player_in_spawn);
  core.register_on_respawnplayer(put_player_in_spawn);
}

}  // namespace keldra
