/*
 * Registers each bed as a foot end and a head end that share one facing in param2, and keeps the
 * two together. register_bed builds both node definitions, whose callbacks hold this object and
 * the two names and lead to place, rotate, remove_partner and can_dig. A removed half takes its
 * partner along through on_destruct, except while without_pairing has cleared reverse_. Sleeping
 * and the respawn positions are left to the base class.
 */
#include "mods/beds/beds.h"

#include "builtin/game/falling/falling.h"
#include "builtin/game/item/placing.h"
#include "builtin/game/item/using.h"
#include "builtin/game/item_s.h"
#include "builtin/game/misc.h"
#include "builtin/game/protection.h"
#include "mods/default/functions/sounds.h"
#include "runtime/scope_exit.h"

namespace keldra::beds {
namespace {

const Name bed_group = "bed";
// The rating tells the halves apart: rotate expects 2 where the head end should be, while
// remove_partner takes any rating but 0 for a bed.
constexpr Halves<int> bed_rating{.bottom = 1, .top = 2};

/// A `param2` that is no facing points nowhere.
Vector direction_of(int facing) { return facedir_to_dir(facing).value_or(Vector::zero()); }

NodeDef bed_half(const BedDef& def, const Tiles& tiles, const Boxes& boxes, const Groups& more_groups) {
  return {
      .drawtype = DrawType::nodebox,
      .tiles = tiles,
      .use_texture_alpha = "clip",
      .paramtype = ParamType::light,
      .paramtype2 = ParamType2::facedir,
      .is_ground_content = false,
      .node_box = NodeBox{.type = NodeBoxType::fixed, .fixed = boxes},
      .groups = Groups{{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}}.with(more_groups),
      .sounds = def.sounds.value_or(default_::node_sound_wood_defaults()),
  };
}

}  // namespace

Beds::Beds(Core& core, player_api::PlayerApi& bodies) : Sleeping(core, bodies), core_(core) {
  register_bed("beds:fancy_bed", fancy_bed());
  register_bed("beds:bed", simple_bed());
  core.register_alias("beds:bed_bottom_red", "beds:bed_bottom");
  core.register_alias("beds:bed_top_red", "beds:bed_top");
  core.crafting.register_craft(FuelRecipe{.recipe = "beds:fancy_bed_bottom", .burntime = 13});
  core.crafting.register_craft(FuelRecipe{.recipe = "beds:bed_bottom", .burntime = 12});
}

void Beds::register_bed(std::string_view name, const BedDef& def) {
  // A leading colon is passed on to register_node only. For ":x:bed" the names in use are
  // "x:bed_bottom" and "x:bed_top".
  const std::string_view bed = name.substr(name.starts_with(':') ? 1 : 0);
  const Halves<Name> names{.bottom = Name(concat(bed, "_bottom")), .top = Name(concat(bed, "_top"))};
  core_.register_node(concat(name, "_bottom"), foot_end(def, names));
  core_.register_node(concat(name, "_top"), head_end(def, names));
  core_.register_alias(bed, names.bottom);
  core_.crafting.register_craft(ShapedRecipe{.output = names.bottom, .recipe = def.recipe});
}

NodeDef Beds::foot_end(const BedDef& def, Halves<Name> names) {
  NodeDef node = bed_half(def, def.tiles.bottom, def.nodebox.bottom, {{bed_group, bed_rating.bottom}});
  node.description = def.description;
  node.inventory_image = def.inventory_image;
  node.wield_image = def.wield_image;
  node.stack_max = 1;
  node.selection_box = fixed_box(def.selectionbox);
  node.on_place = [this, names](ItemStack& stack, WorldObject placer, const PointedThing& pointed) {
    return place(names, stack, placer, pointed);
  };
  // on_destruct runs while the node is still in the map, so towards_head can read its facing.
  node.on_destruct = [this, names](Vector foot) { remove_partner(foot, foot + towards_head(foot), names.top); };
  node.on_rightclick = [this](Vector foot, Node, WorldObject clicker, ItemStack& stack) {
    on_rightclick(foot, clicker);
    return stack;
  };
  node.on_rotate = [this, names](Vector foot, Node old, WorldObject user, RotateMode, int new_param2) {
    return rotate(names, foot, old, user, new_param2);
  };
  node.can_dig = [this](Vector foot) { return can_dig(foot); };
  return node;
}

NodeDef Beds::head_end(const BedDef& def, Halves<Name> names) {
  NodeDef node =
      bed_half(def, def.tiles.top, def.nodebox.top, {{bed_group, bed_rating.top}, {"not_in_creative_inventory", 1}});
  // The foot end's selection box covers this half, so clicks go to the foot end, which has the
  // handlers for them.
  node.pointable = false;
  node.drop = names.bottom;
  node.on_destruct = [this, names](Vector head) { remove_partner(head, head - towards_head(head), names.bottom); };
  // Sleepers are recorded under the foot end's position, so the head end asks about the node
  // behind it.
  node.can_dig = [this](Vector head) { return can_dig(head - towards_head(head)); };
  return node;
}

ItemStack Beds::place(Halves<Name> names, ItemStack& stack, WorldObject placer, const PointedThing& pointed) {
  if (auto kept = forward_rightclick(core_, stack, placer, pointed)) return *kept;

  const NodeDef* under = core_.registered_nodes[core_.map.get_node(pointed.under).name];
  // A node that can be built over is replaced by the foot end; otherwise, and for an unregistered
  // node, the bed goes beside it.
  const Vector foot = under && under->buildable_to ? pointed.under : pointed.above;
  const int facing = dir_to_facedir(placer->get_look_dir());
  const Vector head = foot + direction_of(facing);
  const std::string& name = placer->get_player_name();
  // Both places are checked before either is written, so a refusal leaves no half bed and uses up
  // no item.
  if (!may_place_at(foot, name) || !may_place_at(head, name)) return stack;

  core_.map.set_node(foot, {.name = names.bottom, .param2 = facing});
  core_.map.set_node(head, {.name = names.top, .param2 = facing});
  use_up_item(core_, stack, placer);
  return stack;
}

bool Beds::may_place_at(Vector where, std::string_view player_name) {
  if (core_.is_protected(where, player_name) && !core_.has_privilege(player_name, "protection_bypass")) {
    record_protection_violation(core_, where, player_name);
    return false;
  }
  return has_room_at(where);
}

bool Beds::has_room_at(Vector where) const {
  const Name name = core_.map.get_node(where).name;
  const NodeDef* def = core_.registered_nodes[name];
  // CONTENT_IGNORE stands for map that is not loaded. It is refused whatever its definition says,
  // because nobody can tell what is there.
  return name != CONTENT_IGNORE && def && def->buildable_to;
}

template <class F>
void Beds::without_pairing(F change) {
  // The flag is cleared while the guard is being made, before change runs. Restoring the former
  // value instead of true keeps an outer call in force when calls are nested.
  const ScopeExit restore([this, before = std::exchange(reverse_, false)] { reverse_ = before; });
  change();
}

bool Beds::rotate(Halves<Name> names, Vector foot, Node node, WorldObject user, int new_param2) {
  const std::string& name = user->get_player_name();
  const Vector old_head = foot + direction_of(node.param2);
  const Node head = core_.map.get_node(old_head);
  // Turns only a whole bed: the node that the foot end points at must be a head end with the same
  // param2.
  if (core_.get_item_group(head.name, bed_group) != bed_rating.top || head.param2 != node.param2) return false;
  if (refuse_if_protected(core_, old_head, name)) return false;

  // The facing sits in the low five bits of param2, and 0 to 3 are the upright ones. So 34 passes,
  // as 34 mod 32 is 2, while 5 would tip the bed over and is refused.
  const bool stays_level = floored_mod(new_param2, 32) <= 3;
  const Vector new_head = foot + direction_of(new_param2);
  if (!stays_level || !has_room_at(new_head) || refuse_if_protected(core_, new_head, name)) return false;

  // A turn is no removal: the air over the old head must not take the foot end and the respawn positions along.
  without_pairing([&] {
    core_.map.set_node(old_head, {CONTENT_AIR});
    core_.map.set_node(foot, {.name = node.name, .param2 = new_param2});
  });
  core_.map.set_node(new_head, {.name = names.top, .param2 = new_param2});
  return true;
}

void Beds::remove_partner(Vector half, Vector partner, Name partner_name) {
  if (!reverse_) return;
  // A blast may have left this half alone, and something else may have been built beside it since.
  const Node beside = core_.map.get_node(partner);
  // The name alone is not enough, since a neighbouring bed of the same kind can have its half
  // here. Only an equal param2 makes it this bed's partner.
  const bool is_other_half = beside.name == partner_name && beside.param2 == core_.map.get_node(half).param2;
  if (is_other_half) {
    // Removing the partner calls its own on_destruct, which would come back to this half if
    // pairing stayed on.
    without_pairing([&] { core_.map.remove_node(partner); });
    check_for_falling(core_, partner);
  }
  remove_spawns_at(half);
  // If the node beside is half of another bed, the respawn positions there belong to that bed and
  // stay. With air or any other node in its place they are dropped.
  if (is_other_half || core_.get_item_group(beside.name, bed_group) == 0) remove_spawns_at(partner);
}

Vector Beds::towards_head(Vector half) const { return direction_of(core_.map.get_node(half).param2); }

}  // namespace keldra::beds
