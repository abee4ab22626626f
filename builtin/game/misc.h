#pragma once

#include <optional>
#include <string_view>

#include "engine/auth.h"
#include "engine/object.h"

// Functions on players and their connections.
namespace keldra {

class Core;

/// True when nothing is missing.
struct PrivilegeCheck {
  Strings missing{};

  explicit operator bool() const { return missing.empty(); }
};

PrivilegeCheck check_player_privs(const Core& core, std::string_view name, const PrivilegeSet& required);
/// Fails for an object that is no player.
PrivilegeCheck check_player_privs(const Core& core, WorldObject player, const PrivilegeSet& required);

inline bool is_player(WorldObject object) { return object->is_player(); }

/// False when the player is not online.
bool kick_player(Core& core, std::string_view name, std::optional<std::string_view> reason = {});
/// Nothing when the player is not online.
std::optional<Area> get_player_radius_area(const Core& core, std::string_view name, double radius = 0);
bool close_formspec(Core& core, std::string_view name, std::string_view formname);
void cancel_shutdown_requests(Core& core);

/// Sets up the announcements of joins and leaves, and the hooks of protection and creative mode.
void load_misc(Core& core);

}  // namespace keldra
