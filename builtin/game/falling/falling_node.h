#pragma once

#include <optional>

#include "builtin/game/falling/carried_node.h"
#include "engine/entity.h"
#include "engine/item_def.h"

namespace keldra {

class Core;

/// Carries a node through the air and puts it down where it lands: "__builtin:falling_node".
/// It starts empty; if it still is at its first step, it goes.
class FallingNode : public Entity {
 public:
  FallingNode(Core& core, double gravity) : core_(core), gravity_(gravity) {}

  /// An entity that is given an unregistered node removes itself.
  void set_node(CarriedNode carried);
  /// Lands on the node `hit` at `hit_pos`; false when the place cannot be cleared.
  bool try_place(Vector hit_pos, Node hit);

  std::string get_staticdata() const override;
  void on_activate(std::string_view staticdata, double dtime_s) override;
  void on_step(double dtime, const MoveResult* moveresult) override;

 private:
  bool try_merge_level(Vector hit_pos, const NodeDef& hit_def);
  bool try_clear(Vector pos);
  void put_down(Vector pos);
  bool try_float();
  void land_on(Vector hit_pos);
  bool try_land_on(Vector hit_pos, Node hit);
  void fall_through_player(const Collision& collision);

  Core& core_;
  double gravity_;
  std::optional<CarriedNode> carried_;
  /// Whether the node comes to rest on liquids.
  bool floats_ = false;
};

/// Plays the node's `fall` sound, if it has one.
void play_fall_sound(Core& core, Vector pos, Node node);

void register_falling_node_entity(Core& core);

}  // namespace keldra
