#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/auth.h"
#include "engine/codecs.h"
#include "engine/crafting.h"
#include "engine/detached_inventory.h"
#include "engine/effects.h"
#include "engine/host.h"
#include "engine/http.h"
#include "engine/item_def.h"
#include "engine/map.h"
#include "engine/mapgen.h"
#include "engine/node_actions.h"
#include "engine/objects.h"
#include "engine/server.h"
#include "engine/workers.h"

// Everything that crosses between the engine and the game environment.
namespace keldra {

/// The calls that only the framework may make.
class FrameworkCalls : public Interface {
 public:
  /// `def` keeps its address and stays alive as long as the game environment; it is handed over
  /// again whenever it has been changed.
  virtual void register_item_raw(const ItemDef& def) = 0;
  virtual void unregister_item_raw(Name name) = 0;
  virtual void register_alias_raw(Name name, Name target) = 0;

  /// An empty inventory, for that player alone when one is named. Made again, it is emptied and
  /// keeps its address.
  virtual Inventory& create_detached_inventory_raw(std::string_view name, std::string_view player_name) = 0;
  virtual bool remove_detached_inventory_raw(std::string_view name) = 0;

  /// Keeps the block that holds `pos` loaded, or lets it go again.
  virtual bool forceload_block_raw(Vector pos) = 0;
  virtual void forceload_free_block_raw(Vector pos) = 0;
};

/// The engine as the game environment gets it.
struct GameEngine {
  Host host;
  Map& map;
  Objects& objects;
  Crafting& crafting;
  Mapgen& mapgen;
  Effects& effects;
  Server& server;
  Codecs& codecs;

  // For the framework alone
  FrameworkCalls& framework;
  MapgenRegistration& mapgen_registration;
  AuthStore& auth;
  ModStorages& mod_storages;
  Workers& workers;
  Http& http;
};

KELDRA_ENUM(PlayerEvent, health_changed, breath_changed, hud_changed, properties_changed)
KELDRA_ENUM(InventoryActionKind, move, put, take)

/// What a player does with their own inventory: `move` for a move, else `transfer`.
struct PlayerInventoryAction {
  InventoryActionKind kind = InventoryActionKind::move;
  InventoryMove move{};
  InventoryTransfer transfer{};
};

/// The way back: what the engine calls in the game environment. It runs the callbacks of
/// definitions and entities itself, and makes their mod the last-run mod first. Any of these may
/// raise an `Error`.
class GameEntryPoints : public Interface {
 public:
  // Definitions. Addresses are stable.
  /// What a node does whose name is not registered, so that it can be dug.
  virtual const NodeDef& unknown_node() const = 0;
  virtual const EntityPrototype* find_entity(Name name) const = 0;
  virtual const std::deque<AbmSpec>& abms() const = 0;
  virtual const std::deque<LbmSpec>& lbms() const = 0;
  /// Good until the current event ends, even if a callback removes the inventory.
  virtual std::shared_ptr<const DetachedInventoryCallbacks> find_detached_inventory(std::string_view name) const = 0;

  // The server's life
  virtual void on_mods_loaded() = 0;
  virtual void on_globalstep(double dtime) = 0;
  virtual void on_generated(const Area& chunk, std::uint32_t blockseed) = 0;
  virtual void on_shutdown() = 0;

  // Accounts, through the active authentication handler
  virtual std::optional<AuthEntry> get_auth(std::string_view name) = 0;
  /// Whether the account that `get_auth` gives holds the privilege.
  virtual bool has_privilege(std::string_view name, std::string_view privilege) = 0;
  virtual void create_auth(std::string_view name, std::string_view password_hash) = 0;

  // Coming and going
  /// A text refuses the join.
  virtual std::optional<std::string> on_prejoinplayer(std::string_view name, std::string_view ip) = 0;
  virtual bool can_bypass_userlimit(std::string_view name, std::string_view ip) = 0;
  virtual void on_authplayer(std::string_view name, std::string_view ip, bool is_success) = 0;
  virtual void on_newplayer(WorldObject player) = 0;
  virtual void on_joinplayer(WorldObject player) = 0;
  virtual void on_leaveplayer(WorldObject player, bool timed_out) = 0;

  // Health
  /// Before the health changes; returns the change to make.
  virtual int on_player_hpchange(WorldObject player, int hp_change, const HpChangeReason& reason) = 0;
  /// True means that the damage is not to be dealt.
  virtual bool on_punchplayer(WorldObject player, const Punch& punch, int damage) = 0;
  virtual void on_rightclickplayer(WorldObject player, WorldObject clicker) = 0;
  virtual void on_dieplayer(WorldObject player) = 0;
  /// True when the player has been placed.
  virtual bool on_respawnplayer(WorldObject player) = 0;
  virtual void on_playerevent(WorldObject player, PlayerEvent event) = 0;

  // Chat and forms
  /// True when the message was handled, and is not to be shown.
  virtual bool on_chat_message(std::string_view name, std::string_view message) = 0;
  virtual std::string format_chat_message(std::string_view name, std::string_view message) = 0;
  virtual void on_player_receive_fields(WorldObject player, std::string_view formname, const FormFields& fields) = 0;

  // Items
  virtual WorldObject spawn_item(Vector pos, const ItemStack& stack) = 0;
  virtual ItemStack on_craft(ItemStack crafted, WorldObject player, const ItemList& old_grid, Inventory& inventory) = 0;
  virtual ItemStack craft_predict(ItemStack crafted, WorldObject player, const ItemList& grid,
                                  Inventory& inventory) = 0;
  /// How many items may go; nothing leaves it to the engine.
  virtual std::optional<int> allow_player_inventory_action(WorldObject player, const PlayerInventoryAction& action) = 0;
  virtual void on_player_inventory_action(WorldObject player, const PlayerInventoryAction& action) = 0;
  virtual void on_liquid_transformed(const std::vector<Vector>& positions, const std::vector<Node>& old_nodes) = 0;

  // What the engine notices of players and channels
  /// `cheat` names what the player was caught at, such as moving too fast.
  virtual void on_cheat(WorldObject player, std::string_view cheat) = 0;
  /// A message on a mod channel that the server has joined.
  virtual void on_modchannel_message(std::string_view channel, std::string_view sender, std::string_view message) = 0;

  // Workers
  /// Takes the snapshot that the workers start from; asked when the first job is to run.
  virtual WorkerFactory make_worker_factory() = 0;
  /// `results` is null for a job that failed.
  virtual void async_event_handler(JobId job, const PackedValues* results) = 0;
};

}  // namespace keldra
