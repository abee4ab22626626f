#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/mainmenu/core.h"

namespace keldra {

/// A server as a list describes it; any field may be missing.
struct ServerSpec {
  std::optional<std::string> name{};
  std::optional<std::string> description{};
  std::optional<std::string> address{};
  std::optional<int> port{};
  std::optional<double> proto_min{};
  std::optional<double> proto_max{};
  // In seconds
  std::optional<double> lag{};
  std::optional<double> ping{};
  std::optional<double> clients{};
  std::optional<double> clients_max{};
  bool creative = false;
  bool damage = false;
  bool pvp = false;

  // Worked out by the online tab
  bool is_favorite = false;
  bool is_compatible = false;
  double points = 0;

  bool is_at_same_place(const ServerSpec& other) const { return address == other.address && port == other.port; }
};

using ServerList = std::vector<ServerSpec>;

/// A whole number from 1 to 65535.
std::optional<int> parse_port(std::string_view text);

/// Holds the public server list and the user's favourites, which it keeps in the user's folder.
class ServerListManager : Pinned {
 public:
  explicit ServerListManager(MenuCore& core) : core_(core) {}

  /// The public list.
  ServerList servers;

  /// Fetches the public list in the background, and has the page refreshed when it is there.
  void sync();

  /// The latest first.
  const ServerList& get_favorites() { return favorites(); }
  bool is_favorite(const ServerSpec& server);
  /// Keeps its address, port, name and description.
  void add_favorite(const ServerSpec& server);
  void delete_favorite(const ServerSpec& server);

  /// The older file has five lines for each server: "[server]", name, address, port and description.
  static ServerList read_legacy_favorites(const std::filesystem::path& file);

 private:
  ServerList& favorites();
  ServerList load_favorites() const;
  void save_favorites();

  MenuCore& core_;
  std::optional<ServerList> favorites_;
  bool syncing_ = false;
};

}  // namespace keldra
