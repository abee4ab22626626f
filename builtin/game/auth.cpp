#include "builtin/game/auth.h"

#include "builtin/game/core.h"

namespace keldra {
namespace {

/// Whether `name` is given privileges by right: the singleplayer, or the administrator of a server.
bool holds_by_right(const Core& core, std::string_view name) {
  return core.server.is_singleplayer() || (!name.empty() && core.settings.get("name") == name);
}

/// The game's rules on top of the engine's account store.
struct BuiltinAccounts {
  Core& core;
  AuthStore& store;

  std::optional<AuthEntry> get_auth(std::string_view name) const {
    const AuthEntry* stored = store.find(name);
    if (!stored) return std::nullopt;
    if (!holds_by_right(core, name)) return *stored;
    // The given ones are the many: copying them is cheaper than inserting them one by one.
    AuthEntry entry{.name = stored->name,
                    .password = stored->password,
                    .privileges = core.privileges_given_to(core.server.is_singleplayer()),
                    .last_login = stored->last_login};
    entry.privileges.insert(stored->privileges.begin(), stored->privileges.end());
    return entry;
  }

  /// As `get_auth` answers for one privilege.
  bool holds(std::string_view name, std::string_view privilege) const {
    const AuthEntry* stored = store.find(name);
    if (!stored) return false;
    if (stored->privileges.contains(privilege)) return true;
    return holds_by_right(core, name) && core.privileges_given_to(core.server.is_singleplayer()).contains(privilege);
  }

  AuthEntry create_auth(std::string_view name, std::string_view password) const {
    core.log.info("Built-in authentication handler adding player '{}'", name);
    return store.create({.name = std::string(name),
                         .password = std::string(password),
                         .privileges = string_to_privs(core.settings.get("default_privs").value_or(""))});
  }

  bool delete_auth(std::string_view name) const {
    if (!store.read(name)) return false;
    core.log.info("Built-in authentication handler deleting player '{}'", name);
    return store.delete_(name);
  }

  bool set_password(std::string_view name, std::string_view password) const {
    if (auto entry = store.read(name)) {
      core.log.info("Built-in authentication handler setting password of player '{}'", name);
      entry->password = password;
      store.save(*entry);
    } else {
      create_auth(name, password);
    }
    return true;
  }

  void set_privileges(std::string_view name, const PrivilegeSet& privileges) const {
    auto entry = store.read(name);
    if (!entry) {
      entry =
          create_auth(name, core.server.get_password_hash(name, core.settings.get("default_password").value_or("")));
    }
    entry->privileges = privileges;
    store.save(*entry);
    core.server.notify_authentication_modified(name);
  }

  bool reload() const {
    store.reload();
    return true;
  }

  void record_login(std::string_view name) const {
    auto entry = store.read(name);
    if (!entry) fail("Cannot record the login of '{}', who has no account", name);
    entry->last_login = core.clock.time();
    store.save(*entry);
  }

  Strings iterate() const { return store.list_names(); }

  /// The refusal of a new name that differs from an account's only in letter case.
  std::optional<std::string> check_new_name(std::string_view name) const {
    if (core.registered_auth_handler || store.read(name)) return std::nullopt;
    const std::string lowered = to_lower(name);
    for (const std::string& existing : iterate()) {
      if (to_lower(existing) != lowered) continue;
      return fmt::format(
          "\nCannot create new player called '{}'. Another account called '{}' is already registered. "
          "Please check the spelling if it's your account or use a different nickname.",
          name, existing);
    }
    return std::nullopt;
  }
};

}  // namespace

void Authentication::set_builtin_auth_handler(AuthHandler handler, PrivilegeQuery holds) {
  builtin_ = std::move(handler);
  builtin_holds_ = std::move(holds);
}

void Authentication::register_authentication_handler(AuthHandler handler) {
  if (registered_) fail("Add-on authentication handler already registered by {}", registered_->mod_origin);
  handler.mod_origin = registrant_.current_origin();
  registered_ = std::move(handler);
}

std::optional<AuthEntry> Authentication::get_auth(std::string_view name) const {
  const auto& operation = get_auth_handler().get_auth;
  return operation ? operation(name) : std::nullopt;
}

bool Authentication::has_privilege(std::string_view name, std::string_view privilege) const {
  if (!registered_) return builtin_holds_ && builtin_holds_(name, privilege);
  const auto account = get_auth(name);
  return account && account->privileges.contains(privilege);
}

bool Authentication::set_player_password(std::string_view name, std::string_view password) const {
  const auto& operation = get_auth_handler().set_password;
  return operation && operation(name, password);
}

bool Authentication::set_player_privs(std::string_view name, const PrivilegeSet& privileges) const {
  const auto& operation = get_auth_handler().set_privileges;
  if (operation) operation(name, privileges);
  return static_cast<bool>(operation);
}

bool Authentication::remove_player_auth(std::string_view name) const {
  const auto& operation = get_auth_handler().delete_auth;
  return operation && operation(name);
}

bool Authentication::auth_reload() const {
  const auto& operation = get_auth_handler().reload;
  return operation && operation();
}

PrivilegeSet privileges_by_right(const Core& core, std::string_view name) {
  if (!holds_by_right(core, name)) return {};
  return core.privileges_given_to(core.server.is_singleplayer());
}

void load_auth(Core& core, AuthStore& store) {
  const BuiltinAccounts accounts{core, store};
  core.set_builtin_auth_handler(
      {
          .get_auth = std::bind_front(&BuiltinAccounts::get_auth, accounts),
          .create_auth = std::bind_front(&BuiltinAccounts::create_auth, accounts),
          .delete_auth = std::bind_front(&BuiltinAccounts::delete_auth, accounts),
          .set_password = std::bind_front(&BuiltinAccounts::set_password, accounts),
          .set_privileges = std::bind_front(&BuiltinAccounts::set_privileges, accounts),
          .reload = std::bind_front(&BuiltinAccounts::reload, accounts),
          .record_login = std::bind_front(&BuiltinAccounts::record_login, accounts),
          .iterate = std::bind_front(&BuiltinAccounts::iterate, accounts),
      },
      std::bind_front(&BuiltinAccounts::holds, accounts));

  core.register_on_joinplayer([&core](WorldObject player) {
    if (const auto& record_login = core.get_auth_handler().record_login) record_login(player->get_player_name());
  });
  core.register_on_prejoinplayer(std::bind_front(&BuiltinAccounts::check_new_name, accounts));
}

}  // namespace keldra
