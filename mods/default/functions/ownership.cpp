/*
 * Decides who may use an owned node and cuts keys for it. A lock and its keys share a secret:
 * `cut_key` stores it in the node's metadata and hands it out, and `key_fits` compares it with the
 * one in the key.
 */
#include "mods/default/functions/ownership.h"

#include "builtin/game/misc.h"
#include "builtin/game/protection.h"

namespace keldra::default_ {
namespace {

// Looks in the key's "secret" field first, then reads the item's metadata as JSON, the older form.
// Gives an empty string if neither has a secret.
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

std::optional<LockInfo> cut_key(Core& core, Vector pos, WorldObject player, std::string_view newsecret,
                                const LockTexts& texts) {
  NodeMetadata& meta = core.map.get_meta(pos);
  const std::string& name = player->get_player_name();
  // The empty name would match the empty owner of a node placed by nobody; no key is cut for a nameless actor.
  if (name.empty() || meta.get_string("owner") != name) {
    record_protection_violation(core, pos, name);
    core.server.chat_send_player(name, texts.refusal);
    return std::nullopt;
  }
  // `newsecret` counts only for the first key. If the lock already holds a secret, the new key
  // gets that one and `newsecret` is dropped.
  if (!meta.contains("key_lock_secret")) meta.set_string("key_lock_secret", newsecret);
  return LockInfo{.secret = meta.get_string("key_lock_secret"), .description = texts.phrase, .owner = name};
}

bool can_interact_with_node(Core& core, WorldObject player, Vector pos) {
  // Comes first, so that anything but a player is refused even at a node without an owner.
  if (!player->is_player()) return false;
  const std::string& owner = core.map.get_meta(pos).get_string("owner");
  if (owner.empty() || owner == player->get_player_name()) return true;
  if (core.has_privilege(player->get_player_name(), "protection_bypass")) return true;

  const ItemStack wielded = player->get_wielded_item();
  // A key works only while it is held in hand, and its item must have exactly 1 in the group
  // "key".
  return core.get_item_group(wielded.get_name(), "key") == 1 && key_fits(core, wielded, pos);
}

}  // namespace keldra::default_
