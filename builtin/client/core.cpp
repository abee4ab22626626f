/*
 * Assembles the client environment. The base classes are built first, then the client reference
 * and the entry points, so the constructor body can register the built-in callbacks on lists that
 * already exist.
 */
#include "builtin/client/core.h"

#include "builtin/client/chatcommands.h"
#include "builtin/client/death_formspec.h"
#include "builtin/client/entry_points.h"

namespace keldra {

ClientCore::ClientCore(const ClientEngine& engine)
    : Environment(engine.host),
      Localizer(engine.language),
      ClientCallbacks(engine.host.mods),
      Timers(engine.host.mods),
      ModStorageAccess(engine.host.mods, engine.mod_storages),
      ChatCommandRegistry(engine.host),
      client(engine.client),
      entry_points_(make_client_entry_points(*this)) {
  // Being the first globalstep, it runs due jobs before the globalsteps of client mods.
  register_globalstep([this](double dtime) { run_timers(dtime); });
  register_client_commands(*this);
  register_death_screen(*this);
}

void ClientCore::run_server_chatcommand(std::string_view cmd, std::string_view param) {
  client.send_chat_message(concat("/", cmd, " ", param));
}

}  // namespace keldra
