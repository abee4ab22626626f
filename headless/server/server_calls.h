/*
 * Presents the server to the game as one interface over the calendar, players, chat, bans,
 * rollback and map. Short calls are passed on right here, and the longer ones are defined in the
 * source file. The only state of its own is the start time and the pending shutdown.
 * `request_shutdown` sets the latter, and whoever runs the server has to ask `is_shutdown_due`, as
 * nothing here stops it.
 */
#pragma once

#include "headless/players/chat.h"
#include "headless/players/player_actions.h"

namespace keldra::headless {

/// The server as the game sees it.
class ServerCalls final : public Server {
 public:
  // Apart from the path and the flag these are references, so what they refer to must outlive the
  // object.
  struct Parts {
    std::filesystem::path world;
    bool singleplayer;
    Calendar& calendar;
    Players& players;
    PlayerActions& actions;
    Chat& chat;
    Bans& bans;
    Rollback& rollback;
    Map& map;
    Log& log;
  };

  explicit ServerCalls(Parts parts) : parts_(std::move(parts)), started_at_(parts_.calendar.now()) {}

  /// Whether a shutdown has been asked for, and its delay has passed.
  bool is_shutdown_due() const { return shutdown_at_ && *shutdown_at_ <= parts_.calendar.now() + time_tolerance; }

  bool is_singleplayer() const override { return parts_.singleplayer; }
  std::filesystem::path get_worldpath() const override { return parts_.world; }
  std::string get_server_status(std::string_view name, bool joined) const override;
  void request_shutdown(std::string_view message, bool reconnect, double delay) override;

  double get_timeofday() const override { return parts_.calendar.timeofday(); }
  void set_timeofday(double fraction) override { parts_.calendar.set_timeofday(fraction); }
  int get_day_count() const override { return parts_.calendar.day_count(); }

  void chat_send_player(std::string_view name, std::string_view text) override { parts_.chat.send(name, text); }
  void chat_send_all(std::string_view text) override { parts_.chat.send_all(text); }
  bool show_formspec(std::string_view name, std::string_view formname, std::string_view form) override;
  std::optional<PlayerInformation> get_player_information(std::string_view name) const override;
  std::string get_translated_string(std::string_view lang_code, std::string_view text) const override;

  PrivilegeSet get_player_privs(std::string_view name) const override { return parts_.players.privileges_of(name); }
  std::string get_password_hash(std::string_view name, std::string_view password) const override;
  /// Privileges are looked up at each use, so there is nothing to refresh.
  void notify_authentication_modified(std::string_view /*name*/) override {}
  // Refused while the player is online; only the stored state goes, not the account.
  RemovePlayerResult remove_player(std::string_view name) override { return parts_.players.remove_stored(name); }

  bool disconnect_player(std::string_view name, std::string_view reason) override;
  bool ban_player(std::string_view name) override;
  bool unban_player_or_ip(std::string_view name_or_address) override { return parts_.bans.remove(name_or_address); }
  std::string get_ban_list() const override { return parts_.bans.describe(std::nullopt); }
  std::string get_ban_description(std::string_view name_or_address) const override;

  std::optional<std::vector<RollbackAction>> rollback_get_node_actions(Vector pos, double range, double seconds,
                                                                       int limit) const override;
  RollbackOutcome rollback_revert_actions_by(std::string_view actor, double seconds) override;

 private:
  // Must stay declared before `started_at_`, whose initializer reads the calendar through this
  // member after `parts` has been moved from.
  Parts parts_;
  // The calendar's time at construction, from which the status counts the uptime.
  double started_at_;
  // A time of the calendar, not a delay. Empty while no shutdown is pending.
  std::optional<double> shutdown_at_;
};

}  // namespace keldra::headless
