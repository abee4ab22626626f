/*
 * Turns a player's death into a node holding the items, or into items scattered on the spot.
 * on_death picks between keeping, placing and dropping; place_bones fills the node and writes its
 * metadata, from which the node's callbacks work: owner says who may take, time counts towards
 * sharing, and infotext marks bones that a death has made. Once emptied by taking or punching, the
 * node is handed over as an item and vanishes.
 */
#include "mods/bones/bones.h"

#include "builtin/game/item/using.h"
#include "builtin/game/item_s.h"
#include "builtin/game/misc.h"
#include "mods/default/forms.h"
#include "mods/default/functions/sounds.h"

namespace keldra::bones {
namespace {

constexpr Translator S = get_translator("bones");

constexpr const char* bones_name = "bones:bones";
constexpr int slots = 8 * 4;
constexpr double timer_interval = 10;

/// How the end of a player's items is told.
struct Outcome {
  const char* log = "";
  const char* message = "";
};

constexpr Outcome kept{.log = "No bones placed", .message = "@1 died at @2."};
constexpr Outcome dropped{.log = "Inventory dropped", .message = "@1 died at @2, and dropped their inventory."};
constexpr Outcome placed{.log = "Bones placed", .message = "@1 died at @2, and bones were placed."};

// The log line is always written, while the player is told only if bones_position_message is on.
void announce(Core& core, const std::string& name, Vector pos, const Outcome& outcome) {
  core.log.action("{} dies at {}. {}", name, pos_to_string(pos), outcome.log);
  if (core.settings.get_bool("bones_position_message", false)) {
    core.server.chat_send_player(name, S(outcome.message, name, pos_to_string(pos)));
  }
}

// The 8 by 4 grid shows the 32 slots. The player's first 8 slots form one row and the next 24
// three more, starting at index 8.
std::string bones_formspec() {
  return "size[8,9]"
         "list[current_name;main;0,0.3;8,4;]"
         "list[current_player;main;0,4.85;8,1;]"
         "list[current_player;main;0,6.08;8,3;8]"
         "listring[current_name;main]"
         "listring[current_player;main]" +
         default_::get_hotbar_bg(0, 4.85);
}

}  // namespace

// share_time_early_ takes its default from share_time_, which is declared and so initialised
// first: 1200 gives 300.
Bones::Bones(Core& core)
    : core_(core),
      share_time_(core.settings.get_number("share_bones_time", 1200)),
      share_time_early_(core.settings.get_number("share_bones_time_early", share_time_ / 4)) {
  core.register_node(bones_name, bones_node());
  core.register_on_dieplayer([this](WorldObject player) { on_death(player); });
}

// Digging needs both ownership and an empty inventory. Nothing can be put in, and the empty
// on_blast leaves the node standing in an explosion.
NodeDef Bones::bones_node() {
  return {
      .description = S("Bones"),
      .tiles = {"bones_top.png^[transform2", "bones_bottom.png", "bones_side.png", "bones_side.png", "bones_rear.png",
                "bones_front.png"},
      .paramtype2 = ParamType2::facedir,
      .groups = {{"dig_immediate", 2}},
      .sounds = default_::node_sound_gravel_defaults(),
      .on_punch = [this](Vector pos, Node, WorldObject player) { quick_collect(pos, player); },
      .can_dig =
          [this](Vector pos, WorldObject player) {
            return is_owner(pos, player) && core_.map.get_meta(pos).get_inventory().is_empty("main");
          },
      .on_timer = [this](Vector pos, double elapsed) { return count_towards_sharing(pos, elapsed); },
      .on_blast = [] {},
      .allow_metadata_inventory_move =
          [this](Vector pos, const InventoryMove& move) { return is_owner(pos, move.player) ? move.count : 0; },
      .allow_metadata_inventory_put = [] { return 0; },
      .allow_metadata_inventory_take =
          [this](Vector pos, const InventoryTransfer& take) {
            return is_owner(pos, take.player) ? take.stack.get_count() : 0;
          },
      .on_metadata_inventory_take = [this](Vector pos,
                                           const InventoryTransfer& take) { pick_up_if_empty(pos, take.player); },
  };
}

// No owner means free for everybody, which covers bones placed by hand and those grown old.
bool Bones::is_owner(Vector pos, WorldObject player) const {
  const std::string& owner = core_.map.get_meta(pos).get_string("owner");
  const std::string& name = player->get_player_name();
  return owner.empty() || owner == name || core_.has_privilege(name, "protection_bypass");
}

// Moves stacks in slot order and stops at the first that does not fit, leaving it and the later
// ones in the bones.
void Bones::quick_collect(Vector pos, WorldObject player) {
  NodeMetadata& meta = core_.map.get_meta(pos);
  const bool placed_by_hand = !meta.contains("infotext");
  if (placed_by_hand || !player->is_player() || !is_owner(pos, player)) return;

  Inventory& bones = meta.get_inventory();
  Inventory& pockets = player->get_inventory();
  for (int slot = 1; slot <= bones.get_size("main"); ++slot) {
    const ItemStack stack = bones.get_stack("main", slot);
    if (!pockets.room_for_item("main", stack)) return;
    bones.set_stack("main", slot, {});
    pockets.add_item("main", stack);
  }
  pick_up_if_empty(pos, player);
}

// Runs after each take from the form, so it must do nothing while items remain.
void Bones::pick_up_if_empty(Vector pos, WorldObject player) {
  if (!core_.map.get_meta(pos).get_inventory().is_empty("main")) return;
  give_or_drop(core_, player, bones_name, pos);
  core_.map.remove_node(pos);
}

// True keeps the timer running, false ends it. From 0 with a limit of 1200 and calls 10 seconds
// apart, the 120th call reaches the limit, clears the owner and stops.
bool Bones::count_towards_sharing(Vector pos, double elapsed) {
  NodeMetadata& meta = core_.map.get_meta(pos);
  const double time = meta.get_int("time") + elapsed;
  if (time < share_time_) {
    meta.set_int("time", clamp_to(time));
    return true;
  }
  meta.set_string("infotext", S("@1's old bones", meta.get_string("owner")));
  meta.set_string("owner", "");
  return false;
}

// A mode other than "keep" or "drop", or none at all, asks for bones. Dropping is also the
// fallback when find_place has nothing.
void Bones::on_death(WorldObject player) {
  const std::string& name = player->get_player_name();
  const Vector pos = player->get_pos().round();
  const auto mode = core_.settings.get("bones_mode");
  if (mode == "keep" || core_.is_creative_enabled(name) || is_all_empty(player->get_inventory())) {
    return announce(core_, name, pos, kept);
  }

  if (const auto place = mode == "drop" ? std::nullopt : find_place(pos, player)) {
    place_bones(*place, player);
    return announce(core_, name, pos, placed);
  }
  for (const ItemStack& stack : take_belongings(player)) drop(pos, stack);
  drop(pos, bones_name);
  announce(core_, name, pos, dropped);
}

bool Bones::is_all_empty(const Inventory& inventory) const {
  return std::ranges::all_of(player_inventory_lists, [&](const std::string& list) { return inventory.is_empty(list); });
}

// Air is accepted before protection is asked about, so bones may stand in air inside a protected
// area. Liquids give way without can_dig being asked; other nodes need its consent, if they have
// one, and must be buildable_to.
bool Bones::may_replace(Vector pos, WorldObject player) const {
  const Name name = core_.map.get_node(pos).name;
  const NodeDef* def = core_.registered_nodes[name];
  if (!def || name == CONTENT_IGNORE) return false;
  if (name == CONTENT_AIR) return true;
  if (core_.is_protected(pos, player->get_player_name())) return false;
  if (def->is_liquid()) return true;
  return (!def->can_dig || def->can_dig(pos, player)) && def->buildable_to;
}

// The search around a blocked spot looks one node away, for air only, and unlike air at the spot
// itself it must be unprotected.
std::optional<Vector> Bones::find_place(Vector pos, WorldObject player) const {
  if (may_replace(pos, player)) return pos;
  const auto air = core_.map.find_node_near(pos, 1, {CONTENT_AIR});
  return air && !core_.is_protected(*air, player->get_player_name()) ? air : std::nullopt;
}

void Bones::place_bones(Vector pos, WorldObject player) {
  core_.map.set_node(pos, {.name = bones_name, .param2 = dir_to_facedir(player->get_look_dir())});
  NodeMetadata& meta = core_.map.get_meta(pos);
  Inventory& bones = meta.get_inventory();
  // Without a size the list would have room for nothing, and all items would be dropped.
  bones.set_size("main", slots);
  for (const ItemStack& stack : take_belongings(player)) {
    if (bones.room_for_item("main", stack)) {
      bones.add_item("main", stack);
    } else {
      drop(pos, stack);
    }
  }

  const std::string& name = player->get_player_name();
  meta.set_string("formspec", bones_formspec());
  meta.set_string("owner", name);
  meta.set_string("infotext", S(share_time_ == 0 ? "@1's bones" : "@1's fresh bones", name));
  if (share_time_ == 0) return;

  // Starting the count ahead shortens the wait: with 1200 and 300 it begins at 900, leaving 300
  // seconds.
  const bool shared_early = share_time_early_ != 0 && core_.is_protected(pos, name);
  meta.set_int("time", shared_early ? clamp_to(share_time_ - share_time_early_) : 0);
  core_.map.get_node_timer(pos).start(timer_interval);
}

// Empties the lists as it copies, so the caller has to place or drop whatever it returns, or the
// items are lost.
ItemList Bones::take_belongings(WorldObject player) const {
  Inventory& inventory = player->get_inventory();
  ItemList belongings;
  for (const std::string& list : player_inventory_lists) {
    std::ranges::copy_if(inventory.get_list(list), std::back_inserter(belongings), std::not_fn(&ItemStack::is_empty));
    inventory.set_list(list, {});
  }
  return belongings;
}

// Whole numbers over 9 give up to about 1.11 sideways each way, with 5 upwards, so the stacks
// scatter.
void Bones::drop(Vector pos, const ItemStack& stack) {
  const auto sideways = [this] { return core_.random.next(-10, 10) / 9.0; };
  core_.objects.add_item(pos, stack)->set_velocity({sideways(), 5, sideways()});
}

}  // namespace keldra::bones
