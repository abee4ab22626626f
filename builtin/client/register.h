#pragma once

#include <string_view>

#include "builtin/common/callback_list.h"
#include "engine/client.h"

namespace keldra {

/// The event lists of the client environment. Running one leaves the last-run mod as it is. Where a
/// callback answers, true says that the event has been dealt with, and ends the walk.
class ClientCallbacks {
  const ModContext& origins_;

 public:
  explicit ClientCallbacks(const ModContext& mods) : origins_(mods) {}

  KELDRA_CALLBACK_LIST(registered_globalsteps, register_globalstep, void(double dtime));
  KELDRA_CALLBACK_LIST(registered_on_mods_loaded, register_on_mods_loaded, void());
  KELDRA_CALLBACK_LIST(registered_on_shutdown, register_on_shutdown, void());

  // Chat and forms
  KELDRA_CALLBACK_LIST(registered_on_receiving_chat_message, register_on_receiving_chat_message,
                       Verdict(std::string_view message));
  KELDRA_CALLBACK_LIST(registered_on_sending_chat_message, register_on_sending_chat_message,
                       Verdict(std::string_view message));
  /// Before a dot-command is looked up.
  KELDRA_CALLBACK_LIST(registered_on_chatcommand, register_on_chatcommand,
                       Verdict(std::string_view command, std::string_view param));
  KELDRA_CALLBACK_LIST(registered_on_formspec_input, register_on_formspec_input,
                       Verdict(std::string_view formname, const FormFields& fields));
  KELDRA_CALLBACK_LIST(registered_on_inventory_open, register_on_inventory_open, Verdict(const Inventory& inventory));

  // Health
  KELDRA_CALLBACK_LIST(registered_on_death, register_on_death, void());
  KELDRA_CALLBACK_LIST(registered_on_hp_modification, register_on_hp_modification, void(int hp));
  KELDRA_CALLBACK_LIST(registered_on_damage_taken, register_on_damage_taken, void(int damage));

  // What the player does
  KELDRA_CALLBACK_LIST(registered_on_dignode, register_on_dignode, Verdict(Vector pos, Node node));
  KELDRA_CALLBACK_LIST(registered_on_punchnode, register_on_punchnode, Verdict(Vector pos, Node node));
  KELDRA_CALLBACK_LIST(registered_on_placenode, register_on_placenode, Verdict(const PointedThing& pointed, Node node));
  KELDRA_CALLBACK_LIST(registered_on_item_use, register_on_item_use,
                       Verdict(const ItemStack& item, const PointedThing& pointed));

  // Mod channels
  KELDRA_CALLBACK_LIST(registered_on_modchannel_message, register_on_modchannel_message,
                       void(std::string_view channel, std::string_view sender, std::string_view message));
  KELDRA_CALLBACK_LIST(registered_on_modchannel_signal, register_on_modchannel_signal,
                       void(std::string_view channel, ModChannelSignal signal));
};

/// Runs a list up to its first true answer, and says whether there was one.
template <class List, class... Args>
bool is_dealt_with(const List& list, const Args&... args) {
  return run_callbacks(nullptr, list, RunMode::first_true, args...).value_or(false);
}

}  // namespace keldra
