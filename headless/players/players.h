#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "headless/players/bans.h"
#include "headless/players/player.h"

namespace keldra::headless {

inline constexpr std::string_view singleplayer_name = "singleplayer";

/// Who is online, and how players come and go. They do so only between events.
class Players : Pinned {
 public:
  struct Parts {
    Player::Parts for_each_player;
    WorldFile& file;
    const Bans& bans;
    const MapGenerator& generator;
    Observer& observer;
    Log& log;
  };

  explicit Players(const Parts& parts) : parts_(parts), game_(parts.for_each_player.game) {}

  /// Nobody when the join is refused. Without a password, none is asked for.
  WorldObject join(std::string_view name, std::optional<std::string_view> password);
  void leave(Player& player);
  /// All connections end at once, so nobody hears of the others' leaving.
  void leave_all();
  /// Does nothing for the living.
  void respawn(Player& player);

  /// The player leaves at the next `settle`.
  bool disconnect(std::string_view name, std::string_view reason);
  RemovePlayerResult remove_stored(std::string_view name);

  Player* find(std::string_view name) const;
  /// In the order of joining.
  const WorldObjects& connected() const { return connected_; }
  /// Through the active authentication handler.
  PrivilegeSet privileges_of(std::string_view name) const;
  /// Tells a player who lacks the privilege of the refusal.
  bool check_privilege(std::string_view name, std::string_view privilege) const;

  template <class Visit>
  void for_each(Visit visit) const {
    for (const auto& [name, player] : online_) visit(*player);
  }

  void settle();
  void save();

 private:
  std::optional<std::string> find_objection(std::string_view name, const std::string& address);
  std::optional<std::string> authenticate(std::string_view name, std::optional<std::string_view> password,
                                          const std::string& address);
  WorldObject admit(std::string_view name);
  /// Null for a damaged record.
  std::unique_ptr<Player> restore(std::string_view name, std::string_view record) const;
  void save(const Player& player);

  Parts parts_;
  const GameLink& game_;
  TextMap<std::unique_ptr<Player>> online_;
  WorldObjects connected_;
  std::deque<WorldObject> disconnected_;
};

}  // namespace keldra::headless
