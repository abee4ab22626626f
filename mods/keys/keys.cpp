/*
 * Registers a skeleton key and a key, whose callbacks act on the node pointed at. Using the
 * skeleton key asks the node's on_skeleton_key_use for a secret and turns one item of the stack
 * into a key that carries the secret in its metadata. Placing that key calls the node's
 * on_key_use, which has to judge the secret itself, since nothing here compares it.
 */
#include "mods/keys/keys.h"

#include "builtin/game/item/placing.h"
#include "builtin/game/item/using.h"

namespace keldra::keys {
namespace {

constexpr Translator S = get_translator("keys");

constexpr const char* key_name = "keys:key";
constexpr const char* skeleton_key_name = "keys:skeleton_key";
constexpr const char* metal = "default:gold_ingot";

/// Sixteen hexadecimal digits.
std::string new_secret(Random& random) {
  std::string secret;
  // Each draw is padded to four digits, so a draw of 10 adds "000a" and the length stays at
  // sixteen.
  for (int part = 0; part < 4; ++part) secret += fmt::format("{:04x}", random.next(0, 0xffff));
  return secret;
}

// Null when something other than a node is pointed at, so callers test the result before reading
// it.
const NodeDef* pointed_node(const Core& core, const PointedThing& pointed) {
  return pointed.is_node() ? core.registered_nodes[core.map.get_node(pointed.under).name] : nullptr;
}

StackResult make_key(Core& core, ItemStack& stack, WorldObject user, const PointedThing& pointed) {
  const NodeDef* def = pointed_node(core, pointed);
  if (!def || !def->on_skeleton_key_use || !user) return stack;
  // The new secret is only an offer. The key gets the secret in the node's answer, so a node may
  // answer with one it already has.
  const auto lock = def->on_skeleton_key_use(pointed.under, user, new_secret(core.random));
  if (!lock) return std::nullopt;

  ItemStack key = key_name;
  key.get_meta().set_string("secret", lock->secret);
  key.get_meta().set_string("description", S("Key to @1's @2", user->get_player_name(), *def->description));
  stack.take_item();
  // If that was the last skeleton key, the new key takes its place in the hand; otherwise the rest
  // stay there and the key is handed over separately.
  if (stack.is_empty()) return key;
  give_or_drop(core, user, key, user->get_pos());
  return stack;
}

StackResult use_key(Core& core, ItemStack& stack, WorldObject user, const PointedThing& pointed) {
  // A result from the node's own right-click handling ends the call before the key is tried.
  if (auto kept = forward_rightclick(core, stack, user, pointed)) return kept;
  const NodeDef* def = pointed_node(core, pointed);
  if (!def || *def->name == CONTENT_IGNORE) return stack;
  if (def->on_key_use) def->on_key_use(pointed.under, user);
  return std::nullopt;
}

}  // namespace

void load(Core& core) {
  core.register_craftitem(skeleton_key_name, {.description = S("Skeleton Key"),
                                              .inventory_image = "keys_key_skeleton.png",
                                              .on_use = std::bind_front(make_key, std::ref(core))});
  core.register_craftitem(key_name, {.description = S("Key"),
                                     .inventory_image = "keys_key.png",
                                     .groups = {{"key", 1}, {"not_in_creative_inventory", 1}},
                                     .on_place = std::bind_front(use_key, std::ref(core))});

  core.crafting.register_craft(ShapedRecipe{.output = skeleton_key_name, .recipe = {{metal}}});
  for (const Name name : {key_name, skeleton_key_name}) {
    core.crafting.register_craft(CookingRecipe{.output = metal, .recipe = name, .cooktime = 5});
  }

  core.register_alias("default:key", key_name);
  core.register_alias("default:skeleton_key", skeleton_key_name);
}

}  // namespace keldra::keys
