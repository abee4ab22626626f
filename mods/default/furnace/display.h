#pragma once

#include <optional>
#include <string>

// What a furnace shows of its work.
namespace keldra::default_ {

/// With a flame for the fuel that is left, and an arrow for how far the item has cooked.
std::string get_furnace_active_formspec(int fuel_percent, int item_percent);
std::string get_furnace_inactive_formspec();

struct FurnaceStatus {
  /// How much is left of the burning fuel; nothing when the furnace is cold.
  std::optional<int> fuel_percent{};
  /// How far the item has cooked; nothing when there is none that can be cooked.
  std::optional<int> item_percent{};
  bool has_fuel = false;
  bool has_item = false;
  bool output_full = false;
};

std::string furnace_formspec(const FurnaceStatus& status);
std::string furnace_infotext(const FurnaceStatus& status);

}  // namespace keldra::default_
