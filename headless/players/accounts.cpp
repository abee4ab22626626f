#include "headless/players/accounts.h"

#include <sodium.h>

#include <array>

#include "headless/world/bytes.h"
#include "runtime/error.h"

namespace keldra::headless {
namespace {

// Argon2id at the least cost that OWASP recommends.
constexpr unsigned hash_passes = 2;
constexpr std::size_t hash_memory = std::size_t{19} << 20U;

// Calling sodium_init again is harmless: it returns 1 when the library is already set up, and only
// a negative result is a failure.
void start_sodium() {
  if (sodium_init() < 0) fail("Cannot start libsodium");
}

}  // namespace

std::string hash_password(std::string_view password) {
  if (password.empty()) return "";
  start_sodium();
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  if (crypto_pwhash_str(hash.data(), password.data(), password.size(), hash_passes, hash_memory) != 0) {
    fail("Cannot hash the password");
  }
  return hash.data();
}

bool is_password(std::string_view password, const std::string& hash) {
  // An empty password matches only an empty hash, so neither reaches libsodium.
  if (hash.empty() || password.empty()) return hash.empty() && password.empty();
  start_sodium();
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::optional<AuthEntry> Accounts::read(std::string_view name) const {
  const AuthEntry* entry = find(name);
  return entry ? std::optional(*entry) : std::nullopt;
}

const AuthEntry* Accounts::find(std::string_view name) const {
  if (const AuthEntry* entry = find_in(entries_, name)) return entry;
  return stand_in_ && stand_in_->name == name ? &*stand_in_ : nullptr;
}

AuthEntry Accounts::create(const AuthEntry& entry) {
  save(entry);
  return entry;
}

// Must write the fields in the order in which reload reads them. The privileges come last because
// they have no count and simply run to the end of the record.
void Accounts::save(const AuthEntry& entry) {
  ByteWriter out;
  out.text(entry.password);
  out.number(static_cast<double>(entry.last_login));
  for (const std::string& privilege : entry.privileges) out.text(privilege);
  file_.write(Shelf::accounts, entry.name, out.bytes());
  entries_[entry.name] = entry;
}

bool Accounts::delete_(std::string_view name) {
  file_.erase(Shelf::accounts, name);
  return erase_from(entries_, name);
}

void Accounts::reload() {
  entries_.clear();
  for (const auto& [name, record] : file_.read_all(Shelf::accounts)) {
    ByteReader in(record);
    AuthEntry& entry = entries_[name];
    entry = {.name = name, .password = std::string(in.text()), .last_login = clamp_to<std::int64_t>(in.number())};
    while (!in.at_end()) entry.privileges.emplace(in.text());
  }
}

Strings Accounts::list_names() const {
  Strings names;
  for (const auto& [name, entry] : entries_) names.push_back(name);
  return names;
}

}  // namespace keldra::headless
