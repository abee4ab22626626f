/*
 * Answers the engine's calls into the game by passing them to the core's registries and callback
 * lists. Events without an answer go through `tell`, and those whose callbacks return something go
 * through `ask` with a mode for combining the answers. Health changes and crafting run their own
 * loops, because there each callback works on the result of the one before. Nothing is cached:
 * lists, profiler and authentication handler are looked up in the core at each call, so later
 * registrations count.
 */
#include "builtin/game/entry_points.h"

#include "builtin/game/core.h"
#include "builtin/game/item_entity.h"
#include "builtin/init.h"
#include "builtin/profiler/profiler.h"

namespace keldra {
namespace {

class EntryPoints final : public GameEntryPoints {
 public:
  explicit EntryPoints(Core& core) : core_(core) {}

  const NodeDef& unknown_node() const override { return core_.nodedef_default; }
  // Null for a name that is not registered.
  const EntityPrototype* find_entity(Name name) const override { return find_in(core_.registered_entities, name); }
  const std::deque<AbmSpec>& abms() const override { return core_.registered_abms; }
  const std::deque<LbmSpec>& lbms() const override { return core_.registered_lbms; }

  std::shared_ptr<const DetachedInventoryCallbacks> find_detached_inventory(std::string_view name) const override {
    const auto* callbacks = find_in(core_.detached_inventories, name);
    // Returns a shared pointer by value, so the callbacks stay alive for the caller even if the
    // inventory is removed or replaced meanwhile.
    return callbacks ? *callbacks : nullptr;
  }

  void on_mods_loaded() override { tell(core_.registered_on_mods_loaded); }
  void on_shutdown() override { tell(core_.registered_on_shutdown); }

  void on_globalstep(double dtime) override {
    // The profiler runs the same step in place of the plain call, so exactly one of the two
    // branches may run the callbacks.
    if (core_.profiler) {
      core_.profiler->run_globalsteps(core_, dtime);
    } else {
      tell(core_.registered_globalsteps, dtime);
    }
  }

  void on_generated(const Area& chunk, std::uint32_t blockseed) override {
    tell(core_.registered_on_generateds, chunk, blockseed);
  }

  std::optional<AuthEntry> get_auth(std::string_view name) override { return core_.get_auth(name); }
  bool has_privilege(std::string_view name, std::string_view privilege) override {
    return core_.has_privilege(name, privilege);
  }

  void create_auth(std::string_view name, std::string_view password_hash) override {
    const AuthHandler& handler = core_.get_auth_handler();
    // A handler may come without this function, so it is tested before the call, and the error
    // names the mod that supplied the handler.
    if (!handler.create_auth) fail("The authentication handler of {} cannot create accounts", handler.mod_origin);
    handler.create_auth(name, password_hash);
  }

  std::optional<std::string> on_prejoinplayer(std::string_view name, std::string_view ip) override {
    return ask(core_.registered_on_prejoinplayers, RunMode::first_true, name, ip);
  }

  bool can_bypass_userlimit(std::string_view name, std::string_view ip) override {
    // Comparing with true makes a missing answer count as no; the other yes-or-no questions in
    // this class do the same.
    return ask(core_.registered_can_bypass_userlimit, RunMode::all_or, name, ip) == true;
  }

  void on_authplayer(std::string_view name, std::string_view ip, bool is_success) override {
    tell(core_.registered_on_authplayers, name, ip, is_success);
  }

  void on_newplayer(WorldObject player) override { tell(core_.registered_on_newplayers, player); }
  void on_joinplayer(WorldObject player) override { tell(core_.registered_on_joinplayers, player); }

  void on_leaveplayer(WorldObject player, bool timed_out) override {
    tell(core_.registered_on_leaveplayers, player, timed_out);
  }

  // Modifiers run first and each gets the change left by the one before. If -6 comes in and the
  // first returns -3, the second starts from -3. `stop` skips the remaining modifiers, but the
  // change returned along with it still counts. Loggers then see the final value and cannot alter
  // it, and the engine gets that same value back.
  int on_player_hpchange(WorldObject player, int hp_change, const HpChangeReason& reason) override {
    for (const auto& modifier : core_.registered_on_player_hpchanges.modifiers) {
      const HpModification modified = modifier(player, hp_change, reason);
      hp_change = modified.hp_change;
      if (modified.stop) break;
    }
    for (const auto& logger : core_.registered_on_player_hpchanges.loggers) logger(player, hp_change, reason);
    return hp_change;
  }

  bool on_punchplayer(WorldObject player, const Punch& punch, int damage) override {
    return ask(core_.registered_on_punchplayers, RunMode::all_or, player, punch, damage) == true;
  }

  void on_rightclickplayer(WorldObject player, WorldObject clicker) override {
    tell(core_.registered_on_rightclickplayers, player, clicker);
  }

  void on_dieplayer(WorldObject player) override { tell(core_.registered_on_dieplayers, player); }

  bool on_respawnplayer(WorldObject player) override {
    return ask(core_.registered_on_respawnplayers, RunMode::all_or, player) == true;
  }

  void on_playerevent(WorldObject player, PlayerEvent event) override {
    // The answer is dropped; here the mode only governs how the list is run.
    ask(core_.registered_playerevents, RunMode::first, player, event);
  }

  bool on_chat_message(std::string_view name, std::string_view message) override {
    return ask(core_.registered_on_chat_messages, RunMode::first_true, name, message) == true;
  }

  std::string format_chat_message(std::string_view name, std::string_view message) override {
    return core_.format_chat_message(name, message);
  }

  void on_player_receive_fields(WorldObject player, std::string_view formname, const FormFields& fields) override {
    ask(core_.registered_on_player_receive_fields, RunMode::first_true, player, formname, fields);
  }

  // The qualified name is needed, since a plain `spawn_item` would find this method and not the
  // free function.
  WorldObject spawn_item(Vector pos, const ItemStack& stack) override { return keldra::spawn_item(core_, pos, stack); }

  ItemStack on_craft(ItemStack crafted, WorldObject player, const ItemList& old_grid, Inventory& inventory) override {
    // The crafted stack is moved in and the refined one comes back; with no callbacks registered
    // it returns unchanged.
    return refine(core_.registered_on_crafts, std::move(crafted), player, old_grid, inventory);
  }

  ItemStack craft_predict(ItemStack crafted, WorldObject player, const ItemList& grid, Inventory& inventory) override {
    return refine(core_.registered_craft_predicts, std::move(crafted), player, grid, inventory);
  }

  std::optional<int> allow_player_inventory_action(WorldObject player, const PlayerInventoryAction& action) override {
    // An empty result goes back to the engine as it is, which keeps "no answer" distinct from a
    // limit of 0.
    return ask(core_.registered_allow_player_inventory_actions, RunMode::first_true, player, action);
  }

  void on_player_inventory_action(WorldObject player, const PlayerInventoryAction& action) override {
    tell(core_.registered_on_player_inventory_actions, player, action);
  }

  void on_liquid_transformed(const std::vector<Vector>& positions, const std::vector<Node>& old_nodes) override {
    tell(core_.registered_on_liquid_transformed, positions, old_nodes);
  }

  void on_cheat(WorldObject player, std::string_view cheat) override {
    tell(core_.registered_on_cheats, player, cheat);
  }

  void on_modchannel_message(std::string_view channel, std::string_view sender, std::string_view message) override {
    tell(core_.registered_on_modchannel_message, channel, sender, message);
  }

  WorkerFactory make_worker_factory() override {
    // The globals are gathered once, when the factory is made, so all workers it starts begin from
    // the same snapshot and not from later changes. The lambda shares ownership of the snapshot
    // and does not capture `this`, so it can be copied and kept independently of this object.
    return [snapshot = std::make_shared<const TransferredGlobals>(get_globals_to_transfer(core_))](const Host& host) {
      return start_environment_as<GameWorker>("async_game", GameWorkerEngine{host, *snapshot});
    };
  }

  void async_event_handler(JobId job, const PackedValues* results) override { core_.async_event_handler(job, results); }

 private:
  // Arguments are taken by const reference because the same ones are handed to every callback in
  // the list.
  template <class List, class... Args>
  void tell(const List& list, const Args&... args) {
    run_callbacks(&core_.mods, list, args...);
  }

  // `Answer` is deduced from the signature of the list, so changing the return type of a
  // registered callback also changes what the calling method receives here.
  template <class Answer, class... Params, class... Args>
  Answer ask(const CallbackList<Answer(Params...)>& list, RunMode mode, const Args&... args) {
    return run_callbacks(&core_.mods, list, mode, args...);
  }

  /// Passes a crafted stack through callbacks that may each replace it.
  static ItemStack refine(const CallbackList<GameCallbacks::CraftHandler>& list, ItemStack crafted, WorldObject player,
                          const ItemList& grid, Inventory& inventory) {
    for (const auto& callback : list) {
      // An empty answer keeps the stack as it is. If the first callback replaces it and the second
      // returns nothing, the first one's replacement is the result, and the second has already
      // been shown it.
      if (auto replacement = callback(crafted, player, grid, inventory)) crafted = std::move(*replacement);
    }
    return crafted;
  }

  // Not owned: the core owns this object and has to outlive it.
  Core& core_;
};

}  // namespace

// Called while the core is still being constructed, so the constructor may only store the
// reference and must not read from the core yet.
std::unique_ptr<GameEntryPoints> make_entry_points(Core& core) { return std::make_unique<EntryPoints>(core); }

}  // namespace keldra
