/*
 * Answers the game's calls about objects by passing them to the object table, the entities, the
 * players or the game itself. It holds only references, so all of these must outlive it. Where
 * there is no such player or no item to spawn, the answer is an empty handle rather than an error.
 */
#pragma once

#include "engine/objects.h"
#include "headless/objects/entities.h"
#include "headless/players/players.h"

namespace keldra::headless {

/// Players and entities as the game sees them.
class ObjectCalls final : public Objects {
 public:
  ObjectCalls(const ObjectTable& table, Entities& entities, const Players& players, const ItemTable& items,
              const GameLink& game)
      : table_(table), entities_(entities), players_(players), items_(items), game_(game) {}

  WorldObject add_entity(Vector pos, Name name, std::string_view staticdata) override {
    return entities_.add(pos, name, staticdata);
  }

  WorldObject add_item(Vector pos, const ItemStack& stack) override {
    // Resolved before the test for emptiness, so a stack that has nothing left after resolving
    // spawns nothing either.
    const ItemStack item = items_.resolved(stack);
    return item.is_empty() ? WorldObject() : game_->spawn_item(pos, item);
  }

  WorldObjects get_objects_inside_radius(Vector centre, double radius) const override {
    return table_.inside_radius(centre, radius);
  }

  /// Clearing the stored entities takes no time here, so both modes do.
  void clear_objects(ClearObjectsMode /*mode*/) override { entities_.clear(); }

  WorldObject get_player_by_name(std::string_view name) const override {
    const Player* player = players_.find(name);
    return player ? player->handle() : WorldObject();
  }

  const WorldObjects& get_connected_players() const override { return players_.connected(); }

 private:
  const ObjectTable& table_;
  Entities& entities_;
  const Players& players_;
  const ItemTable& items_;
  const GameLink& game_;
};

}  // namespace keldra::headless
