#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/item_def.h"
#include "runtime/hook.h"

namespace keldra {

/// The stack to keep, and where its node went if it was placed.
struct Placement {
  ItemStack stack{};
  std::optional<Vector> pos{};
};

struct PlaceOptions {
  /// In place of the wall or facing direction; the definition's `place_param2` still goes first.
  std::optional<int> param2{};
  bool prevent_after_place = false;
};

/// The functions of the framework that mods may replace.
struct GameHooks {
  /// Asked before the world is changed for a player; "" stands for no player.
  Hook<bool(Vector pos, std::string_view name)> is_protected;
  /// Asked before an item is used up or a tool is worn.
  Hook<bool(std::string_view name)> is_creative_enabled;

  /// Right-clicks the pointed node if that has `on_rightclick` and the placer does not sneak; else
  /// places the stack's node.
  Hook<Placement(ItemStack& stack, WorldObject placer, const PointedThing& pointed, std::optional<int> param2)>
      item_place;
  Hook<Placement(ItemStack& stack, WorldObject placer, const PointedThing& pointed, const PlaceOptions& options)>
      item_place_node;
  Hook<StackResult(ItemStack& stack, WorldObject user, const PointedThing& pointed)> item_secondary_use;
  /// Empties the stack once the dropped item exists; answers nothing when none could be added.
  Hook<StackResult(ItemStack& stack, WorldObject dropper, Vector pos)> item_drop;
  /// Sets the wielded item itself, and answers nothing when the item was eaten.
  Hook<StackResult(int hp_change, const ItemStack& replace_with_item, ItemStack& stack, WorldObject user,
                   const PointedThing& pointed)>
      do_item_eat;

  Hook<void(Vector pos, Node node, WorldObject puncher, const PointedThing& pointed)> node_punch;
  /// False when the dig is refused.
  Hook<bool(Vector pos, Node node, WorldObject digger)> node_dig;
  /// What a node yields. The hand is the empty name; without a tool, entries that need one never apply.
  Hook<ItemList(Node node, std::optional<Name> toolname)> get_node_drops;
  /// Gives the drops to the digger, and scatters what does not fit.
  Hook<void(Vector pos, const ItemList& drops, WorldObject digger)> handle_node_drops;

  Hook<void(std::string_view name)> send_join_message;
  Hook<void(std::string_view name, bool timed_out)> send_leave_message;
  Hook<std::string(std::string_view name, std::string_view message)> format_chat_message;
  /// The speed of the push; the punch's `dir` is the unit vector from the puncher to the player.
  Hook<double(WorldObject player, const Punch& punch, double distance, int damage)> calculate_knockback;
};

}  // namespace keldra
