/*
 * Replaces the framework's dropped item by a subclass that looks at the node it lies in about
 * every ten seconds and may burn up there. The base class still does its own work first, both when
 * the item is set and on each step.
 */
#include "mods/default/item_entity.h"

#include "builtin/game/item_entity.h"

namespace keldra::default_ {
namespace {

const Name flammable_group = "flammable";
const Name lava_group = "lava";
const Name igniter_group = "igniter";

constexpr double seconds_between_checks = 10;

class BurningItem final : public DroppedItem {
 public:
  using DroppedItem::DroppedItem;

  void set_item(const ItemStack& stack) override {
    DroppedItem::set_item(stack);
    // The rating is kept, so that steps need no group lookup.
    if (const int rating = core_.get_item_group(stack.get_name(), flammable_group)) flammable_ = rating;
  }

  void on_step(double dtime, const MoveResult* moveresult) override {
    DroppedItem::on_step(dtime, moveresult);
    if (flammable_ == 0) return;
    ignite_timer_ += dtime;
    // Only a sum above 10 leads to a check, and the excess is dropped: with steps of 3 seconds the
    // check comes at 12, and counting restarts from 0.
    if (ignite_timer_ <= seconds_between_checks) return;
    ignite_timer_ = 0;
    // `object` is tested because both calls dereference it.
    if (object && catches_fire()) burn_up();
  }

 private:
  bool catches_fire() const {
    const Name node = core_.map.get_node(object->get_pos()).name;
    // Lava burns any flammable item, whatever its rating.
    if (core_.get_item_group(node, lava_group) > 0) return true;
    // A rating of 3 in a node with igniter 2 gives 6: the item burns unless the draw between 0 and
    // 6 is 0. If the node is no igniter the product is 0 and nothing is drawn.
    const int chance = flammable_ * core_.get_item_group(node, igniter_group);
    return chance > 0 && core_.random.next(0, chance) != 0;
  }

  void burn_up() {
    // Read before the object is removed, since the sound and the smoke still need the place.
    const Vector pos = object->get_pos();
    object->remove();
    core_.effects.sound_play("default_item_smoke", {.pos = pos, .gain = 1, .max_hear_distance = 8});
    core_.effects.add_particlespawner({.amount = 3,
                                       .time = 0.1,
                                       .minpos = pos.offset(-0.1, 0.1, -0.1),
                                       .maxpos = pos.offset(0.1, 0.2, 0.1),
                                       .minvel = {0, 2.5, 0},
                                       .maxvel = {0, 2.5, 0},
                                       .minacc = {-0.15, -0.02, -0.15},
                                       .maxacc = {0.15, -0.01, 0.15},
                                       .minexptime = 4,
                                       .maxexptime = 6,
                                       .minsize = 5,
                                       .maxsize = 5,
                                       .collisiondetection = true,
                                       .texture = "default_item_smoke.png"});
  }

  // 0 means not flammable, and then the timer does not run.
  int flammable_ = 0;
  double ignite_timer_ = 0;
};

}  // namespace

void register_burning_items(Core& core) {
  // Works on a copy of the registered prototype, so everything but `create` stays as the framework
  // set it. The framework's item must already be registered. The rules are read from the settings
  // once, here, and shared by all items created later.
  EntityPrototype prototype = core.registered_entities.at("__builtin:item");
  prototype.create = [&core, rules = DroppedItem::Rules(core.settings)] {
    return std::make_unique<BurningItem>(core, rules);
  };
  core.register_entity(":__builtin:item", std::move(prototype));
}

}  // namespace keldra::default_
