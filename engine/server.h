#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/auth.h"
#include "engine/node.h"
#include "engine/vector.h"
#include "runtime/pinned.h"

namespace keldra {

struct PlayerInformation {
  std::string address{};
  std::string lang_code{};
  int formspec_version = 1;
};

/// The engine may have further codes.
enum class RemovePlayerResult { removed = 0, no_such_player = 1, connected = 2 };

struct RollbackAction {
  Vector pos{};
  std::string actor{};
  Node oldnode{};
  Node newnode{};
  /// Seconds since the epoch.
  std::int64_t time = 0;
};

struct RollbackOutcome {
  bool success = false;
  Strings log{};
};

/// The running server: its world, its connections and their administration.
class Server : public Interface {
 public:
  virtual bool is_singleplayer() const = 0;
  virtual std::filesystem::path get_worldpath() const = 0;
  virtual std::string get_server_status(std::string_view name, bool joined) const = 0;
  /// A negative delay cancels a pending request.
  virtual void request_shutdown(std::string_view message, bool reconnect, double delay) = 0;

  /// From 0 to 1; noon is 0.5.
  virtual double get_timeofday() const = 0;
  virtual void set_timeofday(double fraction) = 0;
  virtual int get_day_count() const = 0;

  // Each does nothing for a name that is not online.
  virtual void chat_send_player(std::string_view name, std::string_view text) = 0;
  virtual void chat_send_all(std::string_view text) = 0;
  /// An empty form closes the form of that name.
  virtual bool show_formspec(std::string_view name, std::string_view formname, std::string_view form) = 0;
  virtual std::optional<PlayerInformation> get_player_information(std::string_view name) const = 0;
  /// `text` with its translation markup resolved for that language.
  virtual std::string get_translated_string(std::string_view lang_code, std::string_view text) const = 0;

  /// Through the active authentication handler; works for names that are not online.
  virtual PrivilegeSet get_player_privs(std::string_view name) const = 0;
  /// The form in which a password is stored.
  virtual std::string get_password_hash(std::string_view name, std::string_view password) const = 0;
  virtual void notify_authentication_modified(std::string_view name) = 0;
  virtual RemovePlayerResult remove_player(std::string_view name) = 0;

  /// The player leaves when the current event has ended. False when the name is not online.
  virtual bool disconnect_player(std::string_view name, std::string_view reason) = 0;
  virtual bool ban_player(std::string_view name) = 0;
  virtual bool unban_player_or_ip(std::string_view name_or_address) = 0;
  virtual std::string get_ban_list() const = 0;
  virtual std::string get_ban_description(std::string_view name_or_address) const = 0;

  /// The newest first; nothing when changes are not recorded. `seconds` may be infinite.
  virtual std::optional<std::vector<RollbackAction>> rollback_get_node_actions(Vector pos, double range, double seconds,
                                                                               int limit) const = 0;
  virtual RollbackOutcome rollback_revert_actions_by(std::string_view actor, double seconds) = 0;
};

}  // namespace keldra
