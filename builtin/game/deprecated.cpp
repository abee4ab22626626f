/*
 * Keeps older calls of the mod interface working by passing them on to their present counterparts.
 * The setting functions share one helper that logs the warning and hands back the settings.
 */
#include "builtin/game/deprecated.h"

#include "builtin/game/core.h"

namespace keldra {
namespace {

Settings& settings_by_older_call(Core& core) {
  core.log(LogLevel::deprecated,
           "WARNING: keldra.setting_* functions are deprecated.  Use methods on the keldra.settings object.");
  return core.settings;
}

}  // namespace

Core* EnvProxy::operator->() {
  // `exchange` sets the flag and yields its former value, so only the first use of this proxy
  // logs.
  if (!std::exchange(announced_, true)) {
    core_.log(LogLevel::deprecated, "core.env:[...] is deprecated and should be replaced with core.[...]");
  }
  return &core_;
}

std::optional<RollbackAction> rollback_get_last_node_actor(const Core& core, Vector pos, double range, double seconds) {
  // The limit of 1 asks for a single action; both a missing and an empty list become "nothing".
  const auto actions = core.server.rollback_get_node_actions(pos, range, seconds, 1);
  if (!actions || actions->empty()) return std::nullopt;
  return actions->front();
}

void setting_set(Core& core, std::string_view key, std::string_view value) {
  settings_by_older_call(core).set(key, value);
}

std::optional<std::string> setting_get(Core& core, std::string_view key) {
  return settings_by_older_call(core).get(key);
}

void setting_setbool(Core& core, std::string_view key, bool value) {
  settings_by_older_call(core).set_bool(key, value);
}

std::optional<bool> setting_getbool(Core& core, std::string_view key) {
  return settings_by_older_call(core).get_bool(key);
}

bool setting_save(Core& core) { return settings_by_older_call(core).write(); }

void register_on_auth_fail(Core& core, Callback<void(std::string_view name, std::string_view ip)> function) {
  core.log(LogLevel::deprecated,
           "core.register_on_auth_fail is deprecated and should be replaced by core.register_on_authplayer instead.");
  // The newer event reports successes as well, so the wrapper owns the older callback and calls it
  // for failures only.
  core.register_on_authplayer(
      [function = std::move(function)](std::string_view name, std::string_view ip, bool is_success) {
        if (!is_success) function(name, ip);
      });
}

}  // namespace keldra
