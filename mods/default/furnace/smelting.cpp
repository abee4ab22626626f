#include "mods/default/furnace/smelting.h"

namespace keldra::default_ {
namespace {

double stored_seconds(const Metadata& meta, std::string_view key) {
  return to_finite_number(meta.get_string(key)).value_or(0);
}

int percent(double part, double whole) { return clamp_to(std::clamp(part / whole * 100, 0.0, 100.0)); }

ItemStack first_of(const ItemList& stacks) { return stacks.empty() ? ItemStack() : stacks.front(); }

/// One run of one furnace.
class Smelting {
 public:
  Smelting(Core& core, Vector pos)
      : core_(core),
        pos_(pos),
        meta_(core.map.get_meta(pos)),
        inventory_(meta_.get_inventory()),
        fuel_time_(stored_seconds(meta_, "fuel_time")),
        fuel_totaltime_(stored_seconds(meta_, "fuel_totaltime")),
        src_time_(stored_seconds(meta_, "src_time")) {}

  /// Each pass goes as far as the next thing that happens: an item is done, or the fuel is used up.
  void run(double elapsed) {
    for (bool updated = true; updated && elapsed > 0;) {
      look_inside();
      double step = std::min(elapsed, fuel_totaltime_ - fuel_time_);
      if (is_cookable()) step = std::min(step, cooking_.time - src_time_);
      updated = fuel_time_ < fuel_totaltime_ ? burn(step) : refuel();
      elapsed -= step;
    }
  }

  void store() const {
    meta_.set_float("fuel_totaltime", fuel_totaltime_);
    meta_.set_float("fuel_time", fuel_time_);
    meta_.set_float("src_time", src_time_);
  }

  FurnaceStatus status() const {
    FurnaceStatus status = seen_;
    if (fuel_totaltime_ != 0) status.fuel_percent = 100 - percent(fuel_time_, fuel_totaltime_);
    if (is_cookable()) status.item_percent = percent(src_time_, cooking_.time);
    return status;
  }

 private:
  bool is_cookable() const { return cooking_.time != 0; }

  void look_inside() {
    seen_.has_item = !inventory_.is_empty("src");
    seen_.has_fuel = !inventory_.is_empty("fuel");
    cooking_ = core_.crafting.get_craft_result(CraftMethod::cooking, 1, inventory_.get_list("src"));
    if (!seen_.has_item) src_time_ = 0;
    // The item may have been exchanged for one that cooks faster.
    if (is_cookable()) src_time_ = std::min(src_time_, cooking_.time);
  }

  /// False when nothing more can happen in this run.
  bool burn(double seconds) {
    fuel_time_ += seconds;
    if (!is_cookable()) return false;
    src_time_ += seconds;
    if (src_time_ < cooking_.time) return true;

    core_.effects.sound_play("default_cool_lava", {.pos = pos_, .gain = 0.07, .max_hear_distance = 16});
    seen_.output_full = !inventory_.room_for_item("dst", cooking_.item);
    if (seen_.output_full) return false;
    inventory_.add_item("dst", cooking_.item);
    inventory_.set_stack("src", 1, first_of(cooking_.decremented_input));
    src_time_ -= cooking_.time;
    return true;
  }

  /// Lights the next fuel item, if there is one and something to cook; else the fire goes out.
  bool refuel() {
    const double overshoot = std::exchange(fuel_time_, 0) - std::exchange(fuel_totaltime_, 0);
    CraftResult fuel;
    if (is_cookable()) fuel = core_.crafting.get_craft_result(CraftMethod::fuel, 1, inventory_.get_list("fuel"));
    if (fuel.time == 0) {
      src_time_ = 0;
      return false;
    }

    ItemStack rest = first_of(fuel.decremented_input);
    if (!is_fuel(core_, rest)) fuel.replacements.push_back(std::exchange(rest, {}));
    inventory_.set_stack("fuel", 1, std::move(rest));
    put_out(first_of(fuel.replacements));
    fuel_totaltime_ = fuel.time - overshoot;
    return true;
  }

  /// What a fuel leaves behind goes to the output, or else beside the furnace's top.
  void put_out(ItemStack remains) {
    remains = inventory_.add_item("dst", std::move(remains));
    if (remains.is_empty()) return;
    const Vector above = pos_.above();
    core_.item_drop(remains, {}, core_.map.find_node_near(above, 1, {CONTENT_AIR}).value_or(above));
  }

  Core& core_;
  Vector pos_;
  NodeMetadata& meta_;
  Inventory& inventory_;
  double fuel_time_;
  /// 0 while no fuel burns.
  double fuel_totaltime_;
  double src_time_;
  // As of the latest pass
  CraftResult cooking_;
  FurnaceStatus seen_;
};

}  // namespace

bool is_fuel(const Core& core, const ItemStack& stack) {
  return core.crafting.get_craft_result(CraftMethod::fuel, 1, {stack}).time != 0;
}

FurnaceStatus smelt(Core& core, Vector pos, double elapsed) {
  Smelting smelting(core, pos);
  smelting.run(elapsed);
  smelting.store();
  return smelting.status();
}

}  // namespace keldra::default_
