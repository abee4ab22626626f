#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/appearance.h"
#include "engine/drop.h"
#include "engine/extras.h"
#include "engine/form_fields.h"
#include "engine/groups.h"
#include "engine/inventory.h"
#include "engine/node.h"
#include "engine/object.h"
#include "engine/tool.h"

namespace keldra {

KELDRA_ENUM(ItemType, none, node, craft, tool)
KELDRA_ENUM(DrawType, normal, airlike, liquid, flowingliquid, glasslike, glasslike_framed, glasslike_framed_optional,
            allfaces, allfaces_optional, torchlike, signlike, plantlike, plantlike_rooted, firelike, fencelike,
            raillike, nodebox, mesh)
KELDRA_ENUM(ParamType, none, light)
KELDRA_ENUM(ParamType2, none, flowingliquid, wallmounted, facedir, leveled, degrotate, meshoptions, color, colorfacedir,
            colorwallmounted, colordegrotate)
KELDRA_ENUM(LiquidType, none, source, flowing)

/// The stack to leave in the player's hand; nothing means that nothing is written back.
using StackResult = std::optional<ItemStack>;

/// A player moves items within one inventory.
struct InventoryMove {
  std::string_view from_list{};
  int from_index = 0;
  std::string_view to_list{};
  int to_index = 0;
  int count = 0;
  WorldObject player{};
};

/// A player puts a stack into a slot, or takes it out.
struct InventoryTransfer {
  std::string_view listname{};
  int index = 0;
  ItemStack stack{};
  WorldObject player{};
};

enum class RotateMode { face = 1, axis = 2 };

/// A node's say in being turned by a tool: `false`, or a function that answers false to refuse,
/// true when it has turned the node itself, and nothing to let the tool do it.
class OnRotate : public Callback<Verdict(Vector pos, Node node, WorldObject user, RotateMode mode, int new_param2)> {
 public:
  using Callback::Callback;
  OnRotate() = default;
  template <std::same_as<bool> Flag>
  OnRotate(Flag allowed) : forbidden_(!allowed) {}

  bool forbidden() const { return forbidden_; }
  Value describe(Arena& /*arena*/, FieldScope /*scope*/) const { return !forbidden_; }

 private:
  bool forbidden_ = false;
};

/// What a node tells a skeleton key, so that a key can be cut for it.
struct LockInfo {
  std::string secret{};
  std::string description{};
  std::string owner{};
};

/// The definition of an item of any type. Initializers must follow the order of the fields here.
struct ItemDef {
  // Set by registration
  Field<Name> name{};
  Field<ItemType> type{};
  Field<Name> mod_origin{};

  // Looks
  Field<std::string> description{};
  Field<DrawType> drawtype{};
  Field<std::string> visual{};
  Field<std::string> mesh{};
  Field<double> visual_scale{};
  Field<int> waving{};
  Field<Tiles> tiles{};
  Field<Tiles> special_tiles{};
  Field<std::string> use_texture_alpha{};
  Field<int> alpha{};
  Field<Color> post_effect_color{};
  Field<std::string> inventory_image{};
  Field<std::string> wield_image{};
  Field<Vector> wield_scale{};

  // As an item
  Field<int> stack_max{};
  Field<double> range{};
  Field<bool> usable{};
  Field<bool> liquids_pointable{};
  Field<ToolCapabilities> tool_capabilities{};
  Field<std::string> node_placement_prediction{};
  Field<std::string> node_dig_prediction{};

  // As a node
  Field<ParamType> paramtype{};
  Field<ParamType2> paramtype2{};
  Field<int> place_param2{};
  Field<int> leveled{};
  Field<int> leveled_max{};
  Field<int> light_source{};
  Field<bool> sunlight_propagates{};
  Field<bool> walkable{};
  Field<bool> pointable{};
  Field<bool> diggable{};
  Field<bool> climbable{};
  Field<bool> buildable_to{};
  Field<bool> floodable{};
  Field<bool> is_ground_content{};
  Field<bool> air_equivalent{};
  Field<int> damage_per_second{};
  Field<int> drowning{};

  // As a liquid
  Field<LiquidType> liquidtype{};
  Field<Name> liquid_alternative_flowing{};
  Field<Name> liquid_alternative_source{};
  Field<int> liquid_viscosity{};
  Field<bool> liquid_renewable{};
  Field<int> liquid_range{};

  // Shape
  Field<NodeBox> node_box{};
  Field<NodeBox> selection_box{};
  Field<NodeBox> collision_box{};
  Field<Names> connects_to{};
  Field<Strings> connect_sides{};

  Field<Groups> groups{};
  Field<Drop> drop{};
  Field<NodeSounds> sounds{};
  Field<ItemSounds> sound{};

  // Older fields. Registration turns the last five into their current forms.
  Field<bool> legacy_mineral{};
  Field<bool> legacy_facedir_simple{};
  Field<bool> legacy_wallmounted{};
  Field<std::string> image{};
  Field<std::string> cookresult_itemstring{};
  Field<double> furnace_cooktime{};
  Field<double> furnace_burntime{};
  /// The older tool fields, from `full_punch_interval` to `dd_cuttability`.
  Field<ToolCapabilities> flat_tool_fields{};

  // Item callbacks. The stack is the caller's own; any player argument may be nobody.
  /// Right click on a node.
  CallbackField<StackResult(ItemStack& stack, WorldObject placer, const PointedThing& pointed)> on_place{};
  /// Right click on anything else.
  CallbackField<StackResult(ItemStack& stack, WorldObject user, const PointedThing& pointed)> on_secondary_use{};
  CallbackField<StackResult(ItemStack& stack, WorldObject dropper, Vector pos)> on_drop{};
  /// Left click; an item that has it neither digs nor punches.
  CallbackField<StackResult(ItemStack& stack, WorldObject user, const PointedThing& pointed)> on_use{};
  /// After a dig, in place of the wear.
  CallbackField<StackResult(ItemStack& stack, WorldObject user, Node node, const DigParams& params)> after_use{};

  // Node callbacks. Each may change the map, its own node included.
  CallbackField<void(Vector pos, Node node, WorldObject puncher, const PointedThing& pointed)> on_punch{};
  /// True when the node was dug.
  CallbackField<bool(Vector pos, Node node, WorldObject digger)> on_dig{};
  CallbackField<bool(Vector pos, WorldObject digger)> can_dig{};
  CallbackField<void(Vector pos, Node oldnode, const NodeMetadataTable& oldmeta, WorldObject digger)> after_dig_node{};
  /// Before the drops are handed out; it may change them.
  CallbackField<void(Vector pos, Node oldnode, const Metadata::Fields& oldmeta, ItemList& drops)> preserve_metadata{};
  /// True keeps the item in the stack.
  CallbackField<bool(Vector pos, WorldObject placer, ItemStack& stack, const PointedThing& pointed)> after_place_node{};
  /// Inside `set_node`, after the write.
  CallbackField<void(Vector pos)> on_construct{};
  /// Inside `set_node`, while node and metadata are still there.
  CallbackField<void(Vector pos)> on_destruct{};
  /// Inside `set_node`, after the write and before the new node's `on_construct`.
  CallbackField<void(Vector pos, Node oldnode)> after_destruct{};
  CallbackField<StackResult(Vector pos, Node node, WorldObject clicker, ItemStack& stack, const PointedThing& pointed)>
      on_rightclick{};
  /// True starts the timer again with the same timeout.
  CallbackField<bool(Vector pos, double elapsed)> on_timer{};
  CallbackField<void(Vector pos, std::string_view formname, const FormFields& fields, WorldObject sender)>
      on_receive_fields{};
  /// True keeps the liquid out.
  CallbackField<bool(Vector pos, Node oldnode, Node newnode)> on_flood{};
  /// In place of being blown away: it removes the node if that is to go, and returns what drops.
  CallbackField<ItemList(Vector pos, double intensity)> on_blast{};
  Field<OnRotate> on_rotate{};
  /// In place of a flame being set beside the node.
  CallbackField<void(Vector pos, WorldObject igniter)> on_ignite{};
  /// In place of the node being burnt away.
  CallbackField<void(Vector pos)> on_burn{};
  CallbackField<void(Vector pos, WorldObject player)> on_key_use{};
  /// Nothing refuses the key.
  CallbackField<std::optional<LockInfo>(Vector pos, WorldObject player, std::string_view newsecret)>
      on_skeleton_key_use{};

  // How many items may go; for a take, -1 gives them and leaves the slot as it is.
  CallbackField<int(Vector pos, const InventoryMove& move)> allow_metadata_inventory_move{};
  CallbackField<int(Vector pos, const InventoryTransfer& put)> allow_metadata_inventory_put{};
  CallbackField<int(Vector pos, const InventoryTransfer& take)> allow_metadata_inventory_take{};
  // After the change.
  CallbackField<void(Vector pos, const InventoryMove& move)> on_metadata_inventory_move{};
  CallbackField<void(Vector pos, const InventoryTransfer& put)> on_metadata_inventory_put{};
  CallbackField<void(Vector pos, const InventoryTransfer& take)> on_metadata_inventory_take{};

  Extras extras{};

  KELDRA_RECORD(name, type, mod_origin, description, drawtype, visual, mesh, visual_scale, waving, tiles, special_tiles,
                use_texture_alpha, alpha, post_effect_color, inventory_image, wield_image, wield_scale, stack_max,
                range, usable, liquids_pointable, tool_capabilities, node_placement_prediction, node_dig_prediction,
                paramtype, paramtype2, place_param2, leveled, leveled_max, light_source, sunlight_propagates, walkable,
                pointable, diggable, climbable, buildable_to, floodable, is_ground_content, air_equivalent,
                damage_per_second, drowning, liquidtype, liquid_alternative_flowing, liquid_alternative_source,
                liquid_viscosity, liquid_renewable, liquid_range, node_box, selection_box, collision_box, connects_to,
                connect_sides, groups, drop, sounds, sound, legacy_mineral, legacy_facedir_simple, legacy_wallmounted,
                image, cookresult_itemstring, furnace_cooktime, furnace_burntime, flat_tool_fields, on_place,
                on_secondary_use, on_drop, on_use, after_use, on_punch, on_dig, can_dig, after_dig_node,
                preserve_metadata, after_place_node, on_construct, on_destruct, after_destruct, on_rightclick, on_timer,
                on_receive_fields, on_flood, on_blast, on_rotate, on_ignite, on_burn, on_key_use, on_skeleton_key_use,
                allow_metadata_inventory_move, allow_metadata_inventory_put, allow_metadata_inventory_take,
                on_metadata_inventory_move, on_metadata_inventory_put, on_metadata_inventory_take)

  /// The rating in `group`; 0 when the item is not in it.
  int group(Name group) const { return (*groups)[group]; }
  bool is_liquid() const { return *liquidtype != LiquidType::none; }

  /// Takes every field that `changes` holds.
  void override_with(const ItemDef& changes);
  /// Takes the fields of `more` that this definition does not hold yet.
  void complete_with(const ItemDef& more);

  Value describe(Arena& arena, FieldScope scope) const;
};

using NodeDef = ItemDef;

}  // namespace keldra
