#pragma once

#include "engine/auth.h"
#include "headless/world/world_file.h"

namespace keldra::headless {

/// A salted hash of a password; the empty password stays the empty text.
std::string hash_password(std::string_view password);
bool is_password(std::string_view password, const std::string& hash);

/// The accounts of the world file, read once and written through.
class Accounts final : public AuthStore {
 public:
  explicit Accounts(WorldFile& file) : file_(file) { reload(); }

  /// An entry that is read in place of a missing one, and is not stored unless it is saved.
  void set_stand_in(std::optional<AuthEntry> entry) { stand_in_ = std::move(entry); }

  std::optional<AuthEntry> read(std::string_view name) const override;
  const AuthEntry* find(std::string_view name) const override;
  AuthEntry create(const AuthEntry& entry) override;
  void save(const AuthEntry& entry) override;
  bool delete_(std::string_view name) override;
  void reload() override;
  Strings list_names() const override;

 private:
  WorldFile& file_;
  TextMap<AuthEntry> entries_;
  std::optional<AuthEntry> stand_in_;
};

}  // namespace keldra::headless
