#pragma once

#include "engine/map.h"
#include "headless/map/rollback.h"
#include "headless/players/players.h"

namespace keldra::headless {

/// What a player does with the mouse and in forms. Reach and dig time are the client's affair, and
/// are not checked. The node changes that follow are recorded as the player's.
class PlayerActions : Pinned {
 public:
  struct Parts {
    Players& players;
    Map& map;
    Rollback& rollback;
    const ItemTable& items;
    const GameLink& game;
    Observer& observer;
  };

  explicit PlayerActions(const Parts& parts) : parts_(parts) {}

  void dig(Player& player, Vector pos);
  /// At full strength.
  void punch(Player& player, const PointedThing& pointed);
  /// A left click with an item that has `on_use`.
  void use(Player& player, const PointedThing& pointed);
  /// A right click.
  void place(Player& player, const PointedThing& pointed);
  void drop(Player& player);

  void submit(Player& player, std::string_view formname, const FormFields& fields);
  void submit_to_node(Player& player, Vector pos, const FormFields& fields);
  /// An empty form closes the one of that name.
  void show_form(Player& player, std::string_view formname, std::string_view form);

 private:
  /// Runs `action` if the player may interact.
  template <class Action>
  void interact(Player& player, Action action);
  /// Calls a callback of the wielded item, and puts what it returns into the hand.
  template <class Callback, class Target>
  void apply_wielded(Player& player, Callback ItemDef::* callback, const Target& target);
  void punch_object(Player& player, ActiveObject& target);
  bool can_dig(Player& player, const NodeDef& def) const;

  Parts parts_;
};

}  // namespace keldra::headless
