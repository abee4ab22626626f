#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "mods/default/default.h"
#include "mods/dungeon_loot/dungeon_loot.h"
#include "mods/farming/defs.h"
#include "mods/stairs/stairs.h"

namespace keldra::farming {

/// Hoes, farmland, and crops that grow by their node timers.
class Farming : Pinned {
 public:
  Farming(Core& core, const default_::Default& base, stairs::Stairs& stairs, dungeon_loot::DungeonLoot* loot);

  const std::filesystem::path path;
  static constexpr Translator get_translator = S;

  /// By the part of the crop's name after the colon.
  TextMap<PlantDef> registered_plants;

  /// Tills the pointed node and wears the hoe; answers nothing when it has done nothing.
  Hook<StackResult(ItemStack& stack, WorldObject user, const PointedThing& pointed, int uses)> hoe_on_use;
  /// Sows on top of the pointed farmland; answers nothing when that is protected.
  Hook<StackResult(ItemStack& stack, WorldObject placer, const PointedThing& pointed, Name plantname)> place_seed;
  /// The `on_timer` of seeds and stages. A replacement reaches only the crops registered after it.
  Hook<void(Vector pos, double elapsed)> grow_plant;

  /// `name` may have any mod's prefix.
  void register_hoe(std::string_view name, const HoeDef& def);
  /// Of "mod:crop" it makes that harvest item, "mod:seed_crop" and the stages from "mod:crop_1".
  /// Fails for a name without a prefix.
  std::optional<PlantNames> register_plant(std::string_view name, PlantDef def);

 private:
  Core& core_;
};

}  // namespace keldra::farming
