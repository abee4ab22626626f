#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "builtin/common/callback_list.h"
#include "engine/game.h"

namespace keldra {

/// What a modifier makes of a change of health; `stop` keeps the older modifiers from running.
struct HpModification {
  int hp_change = 0;
  bool stop = false;
};

/// The event lists of the game environment. A callback names only the leading arguments that it
/// needs, may answer nothing, and is never removed.
class GameCallbacks {
  const ModContext& origins_;

 public:
  explicit GameCallbacks(const ModContext& mods) : origins_(mods) {}

  // The server
  KELDRA_CALLBACK_LIST(registered_globalsteps, register_globalstep, void(double dtime));
  /// Once, when the registries are complete.
  KELDRA_CALLBACK_LIST(registered_on_mods_loaded, register_on_mods_loaded, void());
  KELDRA_CALLBACK_LIST(registered_on_shutdown, register_on_shutdown, void());
  /// After a chunk has been put into the map.
  KELDRA_CALLBACK_LIST(registered_on_generateds, register_on_generated,
                       void(const Area& chunk, std::uint32_t blockseed));
  KELDRA_CALLBACK_LIST(registered_on_liquid_transformed, register_on_liquid_transformed,
                       void(const std::vector<Vector>& positions, const std::vector<Node>& old_nodes));
  KELDRA_CALLBACK_LIST(registered_on_modchannel_message, register_on_modchannel_message,
                       void(std::string_view channel, std::string_view sender, std::string_view message));

  // Nodes
  KELDRA_CALLBACK_LIST(registered_on_punchnodes, register_on_punchnode,
                       void(Vector pos, Node node, WorldObject puncher, const PointedThing& pointed));
  /// True from any of them keeps the item in the stack.
  KELDRA_CALLBACK_LIST(registered_on_placenodes, register_on_placenode,
                       bool(Vector pos, Node newnode, WorldObject placer, Node oldnode, ItemStack& stack,
                            const PointedThing& pointed));
  /// After the node has gone.
  KELDRA_CALLBACK_LIST(registered_on_dignodes, register_on_dignode, void(Vector pos, Node oldnode, WorldObject digger));
  KELDRA_CALLBACK_LIST(registered_on_protection_violation, register_on_protection_violation,
                       void(Vector pos, std::string_view name));

  // Coming and going
  /// A text refuses the join.
  KELDRA_CALLBACK_LIST(registered_on_prejoinplayers, register_on_prejoinplayer,
                       std::optional<std::string>(std::string_view name, std::string_view ip));
  /// True lets the player into a full server.
  KELDRA_CALLBACK_LIST(registered_can_bypass_userlimit, register_can_bypass_userlimit,
                       Verdict(std::string_view name, std::string_view ip));
  KELDRA_CALLBACK_LIST(registered_on_authplayers, register_on_authplayer,
                       void(std::string_view name, std::string_view ip, bool is_success));
  /// At a player's first join, before the join callbacks.
  KELDRA_CALLBACK_LIST(registered_on_newplayers, register_on_newplayer, void(WorldObject player));
  KELDRA_CALLBACK_LIST(registered_on_joinplayers, register_on_joinplayer, void(WorldObject player));
  KELDRA_CALLBACK_LIST(registered_on_leaveplayers, register_on_leaveplayer, void(WorldObject player, bool timed_out));

  // Life and death
  KELDRA_CALLBACK_LIST(registered_playerevents, register_playerevent, Verdict(WorldObject player, PlayerEvent event));
  /// True keeps the damage from being dealt.
  KELDRA_CALLBACK_LIST(registered_on_punchplayers, register_on_punchplayer,
                       Verdict(WorldObject player, const Punch& punch, int damage));
  KELDRA_CALLBACK_LIST(registered_on_rightclickplayers, register_on_rightclickplayer,
                       void(WorldObject player, WorldObject clicker));
  KELDRA_CALLBACK_LIST(registered_on_dieplayers, register_on_dieplayer, void(WorldObject player));
  /// True says that the player has been placed; all of them run.
  KELDRA_CALLBACK_LIST(registered_on_respawnplayers, register_on_respawnplayer, Verdict(WorldObject player));
  KELDRA_CALLBACK_LIST(registered_on_cheats, register_on_cheat, void(WorldObject player, std::string_view cheat));

  // Chat and forms: true means handled, and ends the walk.
  KELDRA_CALLBACK_LIST(registered_on_chat_messages, register_on_chat_message,
                       Verdict(std::string_view name, std::string_view message));
  KELDRA_CALLBACK_LIST(registered_on_chatcommands, register_on_chatcommand,
                       Verdict(std::string_view name, std::string_view command, std::string_view param));
  using FormHandler = Verdict(WorldObject player, std::string_view formname, const FormFields& fields);
  CallbackList<FormHandler> registered_on_player_receive_fields{ListOrder::newest_first};
  const Registrar<FormHandler> register_on_player_receive_fields{registered_on_player_receive_fields, origins_,
                                                                 "register_on_player_receive_fields"};

  // Privileges: the walk goes on while they answer true.
  using PrivilegeHandler = bool(std::string_view name, std::string_view caller, std::string_view priv);
  KELDRA_CALLBACK_LIST(registered_on_priv_grant, register_on_priv_grant, PrivilegeHandler);
  KELDRA_CALLBACK_LIST(registered_on_priv_revoke, register_on_priv_revoke, PrivilegeHandler);

  // Items
  /// A stack replaces the result; `old_grid` is the grid before the craft.
  using CraftHandler = StackResult(ItemStack& crafted, WorldObject player, const ItemList& old_grid,
                                   Inventory& inventory);
  KELDRA_CALLBACK_LIST(registered_on_crafts, register_on_craft, CraftHandler);
  KELDRA_CALLBACK_LIST(registered_craft_predicts, register_craft_predict, CraftHandler);
  /// A stack ends the eating before it has begun, and is its result.
  KELDRA_CALLBACK_LIST(registered_on_item_eats, register_on_item_eat,
                       StackResult(int hp_change, const ItemStack& replace_with_item, ItemStack& stack,
                                   WorldObject user, const PointedThing& pointed));
  /// The first count that is given limits the action.
  KELDRA_CALLBACK_LIST(registered_allow_player_inventory_actions, register_allow_player_inventory_action,
                       std::optional<int>(WorldObject player, const PlayerInventoryAction& action));
  KELDRA_CALLBACK_LIST(registered_on_player_inventory_actions, register_on_player_inventory_action,
                       void(WorldObject player, const PlayerInventoryAction& action));

  // Changes of health: the modifiers run from the newest back, then the loggers see the result.
  using HpModifier = HpModification(WorldObject player, int hp_change, const HpChangeReason& reason);
  using HpLogger = void(WorldObject player, int hp_change, const HpChangeReason& reason);
  struct {
    CallbackList<HpModifier> modifiers{ListOrder::newest_first};
    CallbackList<HpLogger> loggers;
  } registered_on_player_hpchanges;
  const Registrar<HpLogger> register_on_player_hpchange{registered_on_player_hpchanges.loggers, origins_,
                                                        "register_on_player_hpchange"};
  const Registrar<HpModifier> register_on_player_hpchange_modifier{registered_on_player_hpchanges.modifiers, origins_,
                                                                   "register_on_player_hpchange"};
};

}  // namespace keldra
