#include "mods/default/functions/ownership.h"

#include "builtin/game/misc.h"

namespace keldra::default_ {
namespace {

std::string secret_of(const Core& core, const ItemStack& key) {
  const std::string& secret = key.get_meta().get_string("secret");
  if (!secret.empty()) return secret;
  const auto older = core.codecs.parse_json(key.get_metadata());
  return older ? std::string(older->value["secret"].text_or("")) : "";
}

}  // namespace

bool key_fits(Core& core, const ItemStack& key, Vector pos) {
  const std::string secret = secret_of(core, key);
  return !secret.empty() && secret == core.map.get_meta(pos).get_string("key_lock_secret");
}

bool can_interact_with_node(Core& core, WorldObject player, Vector pos) {
  if (!player->is_player()) return false;
  const std::string& owner = core.map.get_meta(pos).get_string("owner");
  if (owner.empty() || owner == player->get_player_name()) return true;
  if (check_player_privs(core, player, {"protection_bypass"})) return true;

  const ItemStack wielded = player->get_wielded_item();
  return core.get_item_group(wielded.get_name(), "key") == 1 && key_fits(core, wielded, pos);
}

}  // namespace keldra::default_
