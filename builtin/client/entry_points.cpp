/*
 * Turns the engine's client events into walks over the callback lists. Events that only inform run
 * the whole list, while those that ask for a verdict stop at the first true answer, which the
 * methods returning bool hand back to the engine. The object holds nothing but a reference to the
 * lists, so callbacks registered after its creation are reached too.
 */
#include "builtin/client/entry_points.h"

namespace keldra {
namespace {

class EntryPoints final : public ClientEntryPoints {
 public:
  explicit EntryPoints(const ClientCallbacks& lists) : lists_(lists) {}

  void on_mods_loaded() override { run_callbacks(nullptr, lists_.registered_on_mods_loaded); }
  void on_globalstep(double dtime) override { run_callbacks(nullptr, lists_.registered_globalsteps, dtime); }
  void on_shutdown() override { run_callbacks(nullptr, lists_.registered_on_shutdown); }

  bool on_sending_chat_message(std::string_view message) override {
    // When three callbacks answer nothing, true and false in that order, the third does not run
    // and the result is true. An empty list gives false.
    return is_dealt_with(lists_.registered_on_sending_chat_message, message);
  }
  bool on_receiving_chat_message(std::string_view message) override {
    return is_dealt_with(lists_.registered_on_receiving_chat_message, message);
  }
  void on_formspec_input(std::string_view formname, const FormFields& fields) override {
    // A true answer only ends the walk here; the event has no result to hand back, so it is
    // dropped.
    is_dealt_with(lists_.registered_on_formspec_input, formname, fields);
  }
  bool on_inventory_open(const Inventory& inventory) override {
    return is_dealt_with(lists_.registered_on_inventory_open, inventory);
  }

  void on_death() override { run_callbacks(nullptr, lists_.registered_on_death); }
  void on_hp_modification(int hp) override { run_callbacks(nullptr, lists_.registered_on_hp_modification, hp); }
  void on_damage_taken(int damage) override { run_callbacks(nullptr, lists_.registered_on_damage_taken, damage); }

  bool on_dignode(Vector pos, Node node) override { return is_dealt_with(lists_.registered_on_dignode, pos, node); }
  bool on_punchnode(Vector pos, Node node) override { return is_dealt_with(lists_.registered_on_punchnode, pos, node); }
  bool on_placenode(const PointedThing& pointed, Node node) override {
    return is_dealt_with(lists_.registered_on_placenode, pointed, node);
  }
  bool on_item_use(const ItemStack& item, const PointedThing& pointed) override {
    return is_dealt_with(lists_.registered_on_item_use, item, pointed);
  }

  void on_modchannel_message(std::string_view channel, std::string_view sender, std::string_view message) override {
    run_callbacks(nullptr, lists_.registered_on_modchannel_message, channel, sender, message);
  }
  void on_modchannel_signal(std::string_view channel, ModChannelSignal signal) override {
    run_callbacks(nullptr, lists_.registered_on_modchannel_signal, channel, signal);
  }

 private:
  const ClientCallbacks& lists_;
};

}  // namespace

// Only the reference is stored, so this may be called while the owner of the lists is still being
// constructed, but the lists must outlive the result.
std::unique_ptr<ClientEntryPoints> make_client_entry_points(const ClientCallbacks& lists) {
  return std::make_unique<EntryPoints>(lists);
}

}  // namespace keldra
