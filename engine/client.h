#pragma once

#include <optional>
#include <string_view>

#include "engine/form_fields.h"
#include "engine/gettext.h"
#include "engine/host.h"
#include "engine/inventory.h"
#include "engine/node.h"
#include "engine/object.h"

// Everything that crosses between the engine and the client environment.
namespace keldra {

/// The client's window, and its connection to the server.
class Client : public Interface {
 public:
  /// In the local chat window only.
  virtual void display_chat_message(std::string_view text) = 0;
  virtual void show_formspec(std::string_view formname, std::string_view form) = 0;

  /// To the server, as if typed.
  virtual void send_chat_message(std::string_view text) = 0;
  /// Drops the chat messages that have not been sent yet.
  virtual void clear_out_chat_queue() = 0;
  virtual void send_respawn() = 0;
  /// Leaves the server for the main menu.
  virtual void disconnect() = 0;
  /// Nothing when the server withholds the list.
  virtual std::optional<Strings> get_player_names() const = 0;
};

/// The engine as the client environment gets it.
struct ClientEngine {
  Host host;
  const Gettext& language;
  Client& client;
  ModStorages& mod_storages;
};

KELDRA_ENUM(ModChannelSignal, join_ok, join_failed, leave_ok, leave_failed)

/// The way back. A true answer says that the event has been dealt with, and the engine is to do no
/// more about it. Any of these may raise an `Error`.
class ClientEntryPoints : public Interface {
 public:
  virtual void on_mods_loaded() = 0;
  virtual void on_globalstep(double dtime) = 0;
  virtual void on_shutdown() = 0;

  virtual bool on_sending_chat_message(std::string_view message) = 0;
  virtual bool on_receiving_chat_message(std::string_view message) = 0;
  virtual void on_formspec_input(std::string_view formname, const FormFields& fields) = 0;
  virtual bool on_inventory_open(const Inventory& inventory) = 0;

  virtual void on_death() = 0;
  virtual void on_hp_modification(int hp) = 0;
  virtual void on_damage_taken(int damage) = 0;

  virtual bool on_dignode(Vector pos, Node node) = 0;
  virtual bool on_punchnode(Vector pos, Node node) = 0;
  virtual bool on_placenode(const PointedThing& pointed, Node node) = 0;
  virtual bool on_item_use(const ItemStack& item, const PointedThing& pointed) = 0;

  virtual void on_modchannel_message(std::string_view channel, std::string_view sender, std::string_view message) = 0;
  virtual void on_modchannel_signal(std::string_view channel, ModChannelSignal signal) = 0;
};

}  // namespace keldra
