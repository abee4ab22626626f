#pragma once

#include <string>
#include <string_view>

#include "builtin/game/core.h"
#include "mods/default/functions/action_log.h"

namespace keldra::default_ {

/// What a chest's definition has beyond a node's; it stays among the `extras` of both its nodes.
struct ChestTraits {
  Field<std::string> sound_open{};
  Field<std::string> sound_close{};
  /// Locked: only for its owner and the holders of its key.
  Field<bool> protected_{};

  KELDRA_RECORD(sound_open, sound_close, protected_)
};

struct ChestDef {
  /// Its `tiles` are top, bottom, side, side, front and inside.
  NodeDef node{};
  ChestTraits traits{};
};

/// Builds chests, and keeps each lid open while somebody looks inside.
class Chests : Pinned {
 public:
  struct OpenChest {
    Vector pos{};
    /// Played when the lid closes.
    std::string sound{};
    /// The closed node.
    Name swap{};
  };

  /// Registers the chest and the locked chest, with their recipes.
  Chests(Core& core, const ActionLog& log);

  /// By the name of the player who has it open.
  TextMap<OpenChest> open_chests;

  /// Registers the closed node as `name`, and the open one with "_open" behind it.
  void register_chest(std::string_view name, ChestDef def);

  static std::string get_chest_formspec(Vector pos);
  bool chest_lid_obstructed(Vector pos) const;
  /// The player is done with their chest; its lid closes unless another has it open too.
  void chest_lid_close(std::string_view player_name);

 private:
  void watch_players();
  void open_lid(Vector pos, Node node, WorldObject clicker, Name closed, const ChestTraits& traits);
  bool is_in_use(Vector pos) const;
  void play_lid_sound(Vector pos, const std::string& sound);

  Core& core_;
  const ActionLog& log_;
};

}  // namespace keldra::default_
