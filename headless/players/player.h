/*
 * Declares the online player and the screen state kept for a client. Identity, inventory, look and
 * health outlast the connection through write and read, while the screen, pressed keys and physics
 * start afresh. Much of the interface just stores or returns a field; the setters that must tell
 * the game are defined out of line.
 */
#pragma once

#include <map>
#include <optional>

#include "headless/map/block_loader.h"
#include "headless/objects/active_object.h"

namespace keldra::headless {

struct ShownForm {
  std::string name{};
  std::string text{};

  KELDRA_RECORD(name, text)
};

/// What a player's client has been told to show. It ends with the connection.
struct PlayerScreen {
  FrameRange animation_frames{};
  /// Nothing when the engine's own default speed was asked for.
  std::optional<double> animation_speed = 0;
  EyeOffset eye_offset{};
  // Ordered by id, which is also the order in which elements were added.
  std::map<HudId, HudElement> hud{};
  // Filled in from the start, because hud_set_flags reads the current value of a flag without
  // asking whether it is held.
  HudFlags hud_flags{true, true, true, true, true, true, true};
  // Starting values on which set_clouds lays only the fields it is given.
  Clouds clouds{.density = 0.4, .thickness = 16, .speed = CloudSpeed{.x = 0, .z = -2}};
  Sky sky{.type = "regular", .clouds = true};
  Lighting lighting{};
  std::string inventory_form{};
  std::optional<ShownForm> last_form{};
};

/// A player who is online. The blocks around one stay loaded.
class Player final : public ActiveObject {
 public:
  // The list names are shared with CraftGrid, which reads the grid and fills the preview, and with
  // ItemTransfers, which closes the preview to moves.
  static constexpr std::string_view main_list = "main";
  static constexpr std::string_view craft_list = "craft";
  static constexpr std::string_view preview_list = "craftpreview";
  // Sets both the grid's size, 3 * 3 = 9 slots, and the width by which recipes are matched, so the
  // two cannot drift apart.
  static constexpr int craft_width = 3;

  // The player keeps these references, so everything behind them must outlive it.
  struct Parts {
    ObjectTable& table;
    BlockLoader& loader;
    const ItemTable& items;
    const GameLink& game;
    const Settings& settings;
  };

  Player(const Parts& parts, std::string_view name, Vector pos);

  /// A player as `write` has saved one.
  static std::unique_ptr<Player> read(const Parts& parts, std::string_view name, ByteReader& in);
  void write(ByteWriter& out) const;

  // Neither constructor nor read does this, so a new player is in no table and holds no blocks
  // until it is called.
  void enter_world();
  // Needed before the player is destroyed, as Player has no destructor of its own to release the
  // blocks.
  void leave_world();
  /// A push shows only until the next step.
  void forget_pushes() { velocity_ = {}; }

  // What the client decides
  void look_along(Vector direction);
  void select_slot(int index) { wield_index_ = index; }
  void hold_keys(PlayerControl keys) { keys_ = keys; }

  // Not saved, so a returning player begins with these defaults.
  PlayerScreen screen;
  /// The craft grid that the preview was last worked out for.
  std::optional<ItemList> previewed_grid;

  bool is_player() const override { return true; }
  void set_hp(int hp, const HpChangeReason& reason) override;
  // Gives 0 when damage is switched off in the settings, and punch relies on that.
  int damage_of(const Punch& punch) const override;
  void punch(const Punch& punch) override;
  void right_click(WorldObject clicker) override { parts_.game->on_rightclickplayer(handle(), clicker); }
  void set_properties(const ObjectProperties& changes) override;
  void set_animation(FrameRange frames, std::optional<double> speed, double blend) override;

  const std::string& get_player_name() const override { return name_; }
  Inventory& get_inventory() override { return inventory_; }
  Metadata& get_meta() override { return meta_; }
  std::string_view get_wield_list() const override { return main_list; }
  int get_wield_index() const override { return wield_index_; }
  int get_breath() const override { return breath_; }
  void set_breath(int breath) override;

  PlayerControl get_player_control() const override { return keys_; }
  Vector get_look_dir() const override { return look_dir_; }
  double get_look_horizontal() const override { return yaw_; }
  void set_look_horizontal(double radians) override;
  PhysicsOverride get_physics_override() const override { return physics_; }
  void set_physics_override(const PhysicsOverride& changes) override { override_fields(physics_, changes); }

  EyeOffset get_eye_offset() const override { return screen.eye_offset; }
  void set_eye_offset(const EyeOffset& offset) override { screen.eye_offset = offset; }
  void set_inventory_formspec(std::string_view form) override { screen.inventory_form = form; }
  HudId hud_add(const HudElement& element) override;
  void hud_change(HudId id, const HudElement& changes) override;
  void hud_remove(HudId id) override { screen.hud.erase(id); }
  HudFlags hud_get_flags() const override { return screen.hud_flags; }
  void hud_set_flags(const HudFlags& changes) override;
  void set_clouds(const Clouds& changes) override { override_fields(screen.clouds, changes); }
  void set_sky(const Sky& changes) override { override_fields(screen.sky, changes); }
  void set_lighting(const Lighting& lighting) override { screen.lighting = lighting; }

 private:
  // Also called by enter_world, to take the first hold.
  void on_moved() override;

  Parts parts_;
  std::string name_;
  Inventory inventory_;
  Metadata meta_;
  // Counts from 1, like the slots of an inventory.
  int wield_index_ = 1;
  int breath_;
  PlayerControl keys_{};
  // Kept at unit length and in step with the yaw: this start, along +z, is yaw 0.
  Vector look_dir_{0, 0, 1};
  double yaw_ = 0;
  PhysicsOverride physics_{.speed = 1, .jump = 1, .gravity = 1};
  HudId next_hud_id_ = 0;
  /// The block around which the map is held.
  std::optional<Point> held_block_;
};

}  // namespace keldra::headless
