#pragma once

#include <memory>
#include <string_view>

#include "builtin/client/register.h"
#include "builtin/common/after.h"
#include "builtin/common/chatcommands.h"
#include "builtin/common/environment.h"
#include "builtin/common/misc_helpers.h"
#include "builtin/common/misc_helpers/fgettext.h"
#include "builtin/common/mod_storage.h"

namespace keldra {

/// The client environment. Constructing it runs the client's start-up; client mods load afterwards.
class ClientCore : public Environment,
                   public Localizer,
                   public ClientCallbacks,
                   public Timers,
                   public ModStorageAccess,
                   public ChatCommandRegistry<ClientCommandDef> {
 public:
  explicit ClientCore(const ClientEngine& engine);

  Client& client;

  /// Sends "/", the command, a blank and the parameter.
  void run_server_chatcommand(std::string_view cmd, std::string_view param);

  /// To be attached to the engine.
  ClientEntryPoints& entry_points() { return *entry_points_; }

 private:
  std::unique_ptr<ClientEntryPoints> entry_points_;
};

}  // namespace keldra
