#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "runtime/pinned.h"
#include "runtime/text.h"

namespace keldra {

using PrivilegeSet = std::set<std::string, std::less<>>;

struct AuthEntry {
  std::string name{};
  /// As `get_password_hash` made it; the empty text is the empty password.
  std::string password{};
  PrivilegeSet privileges{};
  /// Seconds since the epoch; -1 until the first join.
  std::int64_t last_login = -1;
};

/// The world's accounts. Only the built-in authentication handler reaches it.
class AuthStore : public Interface {
 public:
  virtual std::optional<AuthEntry> read(std::string_view name) const = 0;
  /// The entry in place, good until the store next changes; null when there is none.
  virtual const AuthEntry* find(std::string_view name) const = 0;
  virtual AuthEntry create(const AuthEntry& entry) = 0;
  virtual void save(const AuthEntry& entry) = 0;
  virtual bool delete_(std::string_view name) = 0;
  virtual void reload() = 0;
  virtual Strings list_names() const = 0;
};

}  // namespace keldra
