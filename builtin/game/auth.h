#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/auth.h"
#include "engine/mod_context.h"
#include "runtime/callback.h"

namespace keldra {

class Core;

/// The rules of accounts. A mod's handler may lack any operation. Passwords are in their stored form.
struct AuthHandler {
  /// With the privileges that the account has in effect.
  Callback<std::optional<AuthEntry>(std::string_view name)> get_auth{};
  /// The new account, as stored.
  Callback<std::optional<AuthEntry>(std::string_view name, std::string_view password)> create_auth{};
  Callback<bool(std::string_view name)> delete_auth{};
  Callback<bool(std::string_view name, std::string_view password)> set_password{};
  Callback<void(std::string_view name, const PrivilegeSet& privileges)> set_privileges{};
  Callback<bool()> reload{};
  Callback<void(std::string_view name)> record_login{};
  /// The names of all accounts.
  Callback<Strings()> iterate{};
  /// Set by registration.
  Name mod_origin{};
};

/// Whether an account holds one privilege.
using PrivilegeQuery = Callback<bool(std::string_view name, std::string_view privilege)>;

/// The active authentication handler: the built-in one, until one mod brings its own.
class Authentication {
 public:
  explicit Authentication(const ModContext& mods) : registrant_(mods) {}

  const AuthHandler& builtin_auth_handler = builtin_;
  const std::optional<AuthHandler>& registered_auth_handler = registered_;

  /// `holds` answers as the handler's `get_auth` would, without building the account.
  void set_builtin_auth_handler(AuthHandler handler, PrivilegeQuery holds);
  void register_authentication_handler(AuthHandler handler);
  const AuthHandler& get_auth_handler() const { return registered_ ? *registered_ : builtin_auth_handler; }

  // Each goes to the active handler, and answers nothing or false when that lacks the operation.
  std::optional<AuthEntry> get_auth(std::string_view name) const;
  bool set_player_password(std::string_view name, std::string_view password) const;
  bool set_player_privs(std::string_view name, const PrivilegeSet& privileges) const;
  bool remove_player_auth(std::string_view name) const;
  bool auth_reload() const;

  bool player_exists(std::string_view name) const { return get_auth(name).has_value(); }
  /// Whether `get_auth` would give the privilege; a handler that a mod registered is asked just that.
  bool has_privilege(std::string_view name, std::string_view privilege) const;

 private:
  const ModContext& registrant_;
  AuthHandler builtin_;
  // Privileges are checked on every action, so the built-in handler answers them in place.
  PrivilegeQuery builtin_holds_;
  std::optional<AuthHandler> registered_;
};

/// What the single player, or a server's administrator, holds whatever is stored; nothing for others.
PrivilegeSet privileges_by_right(const Core& core, std::string_view name);

void load_auth(Core& core, AuthStore& store);

}  // namespace keldra
