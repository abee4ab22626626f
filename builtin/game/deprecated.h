#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/server.h"
#include "runtime/callback.h"

// Older forms of the mod interface.
namespace keldra {

class Core;

/// The older way to the world: `core.env->map` is `core.map`. Its first use is logged.
class EnvProxy {
 public:
  explicit EnvProxy(Core& core) : core_(core) {}
  Core* operator->();

 private:
  Core& core_;
  bool announced_ = false;
};

std::optional<RollbackAction> rollback_get_last_node_actor(const Core& core, Vector pos, double range, double seconds);

// Each of these logs every call.
void setting_set(Core& core, std::string_view key, std::string_view value);
std::optional<std::string> setting_get(Core& core, std::string_view key);
void setting_setbool(Core& core, std::string_view key, bool value);
std::optional<bool> setting_getbool(Core& core, std::string_view key);
bool setting_save(Core& core);
void register_on_auth_fail(Core& core, Callback<void(std::string_view name, std::string_view ip)> function);

}  // namespace keldra
