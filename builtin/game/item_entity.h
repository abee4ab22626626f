#pragma once

#include <optional>
#include <string>

#include "engine/entity.h"
#include "engine/settings.h"

namespace keldra {

class Core;

/// A stack that lies in the world, "__builtin:item": it falls, slides, is pushed out of solid nodes,
/// merges with its like, expires, and is picked up by a punch.
class DroppedItem : public Entity {
 public:
  /// The settings of all dropped items, read once.
  struct Rules {
    explicit Rules(const Settings& settings);

    /// In seconds; 0 or less for no limit.
    double time_to_live;
    double gravity;
  };

  DroppedItem(Core& core, const Rules& rules) : core_(core), rules_(rules) {}

  // What every step reads comes first, so that it shares few cache lines.
  /// Seconds since it was dropped or last merged.
  double age = 0;
  /// Whether it was sliding when it last touched something.
  bool moving_state = true;
  /// Whether it falls and collides.
  bool physical_state = true;

 protected:
  Core& core_;

 private:
  Rules rules_;
  /// Half the edge of the collision box.
  double size_ = 0.3;
  /// The server time of its last step.
  double stepped_at_ = -1;

 public:
  /// Empty once the item is gone.
  std::string itemstring;
  std::optional<std::string> dropped_by;

  /// Carries and shows `stack`.
  virtual void set_item(const ItemStack& stack);
  /// Takes the items of `other`, if all of them fit onto this stack.
  bool try_merge_with(DroppedItem& other);
  void enable_physics() { set_physics(true); }
  void disable_physics() { set_physics(false); }

  std::string get_staticdata() const override;
  void on_activate(std::string_view staticdata, double dtime_s) override;
  void on_step(double dtime, const MoveResult* moveresult) override;
  void on_punch(const Punch& punch) override;

 private:
  /// The way out of a solid node.
  struct Push {
    Vector velocity;
    Vector from_node;
  };

  void set_physics(bool on);
  void vanish();
  bool is_at_world_edge(Vector pos) const;
  bool is_stuck(Vector pos) const;
  bool start_push(Vector pos);
  bool is_push_done(Vector pos) const;
  bool slide(double dtime, const MoveResult& moveresult);
  void merge_with_neighbours(Vector pos, double dtime);

  std::optional<Push> force_out_;
};

/// Nobody when the entity could not be added.
WorldObject spawn_item(Core& core, Vector pos, const ItemStack& item);

void load_item_entity(Core& core);

}  // namespace keldra
