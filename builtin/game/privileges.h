#pragma once

#include <string>
#include <string_view>

#include "engine/auth.h"
#include "runtime/field.h"

namespace keldra {

class Core;

struct PrivilegeDef {
  Field<std::string> description{};
  /// True unless it is given.
  Field<bool> give_to_singleplayer{};
  /// As `give_to_singleplayer` unless it is given.
  Field<bool> give_to_admin{};
  /// After the change is stored; true keeps the general callbacks from running.
  Callback<bool(std::string_view name, std::string_view granter)> on_grant{};
  Callback<bool(std::string_view name, std::string_view revoker)> on_revoke{};
};

class PrivilegeRegistry {
 public:
  const TextMap<PrivilegeDef>& registered_privileges = privileges_;

  /// A privilege of the same name is replaced.
  void register_privilege(std::string_view name, PrivilegeDef def);

  /// The privileges given to the singleplayer, or else to the administrator.
  const PrivilegeSet& privileges_given_to(bool singleplayer) const {
    return singleplayer ? given_to_singleplayer_ : given_to_admin_;
  }

 private:
  TextMap<PrivilegeDef> privileges_;
  // Kept with the registrations, as every check of a privilege reads them.
  PrivilegeSet given_to_singleplayer_;
  PrivilegeSet given_to_admin_;
};

enum class PrivilegeChange { grant, revoke };

/// Tells the privilege's own hook of a change, and then the general callbacks.
void run_priv_callbacks(Core& core, std::string_view name, std::string_view priv, std::string_view caller,
                        PrivilegeChange method);

/// The privileges that a holder of "basic_privs" may grant and revoke.
PrivilegeSet basic_privs(const Core& core);

void load_privileges(Core& core);

}  // namespace keldra
