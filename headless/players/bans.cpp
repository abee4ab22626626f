/*
 * Derives a stable address from a player's name, and keeps each ban on the bans shelf under that
 * address with the name as its value. Nothing is cached, so removing and listing go straight to
 * the file.
 */
#include "headless/players/bans.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>

namespace keldra::headless {

std::string address_of(std::string_view name) {
  std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
  crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(name.data()), name.size());
  std::string address = "fd00:";
  // Each pair of bytes makes one group of four hex digits: 0x0a and 0x1b give ":0a1b".
  for (std::size_t byte = 0; byte < 8; byte += 2) address += fmt::format(":{:02x}{:02x}", hash[byte], hash[byte + 1]);
  return address;
}

bool Bans::remove(std::string_view name_or_address) {
  return file_.erase(Shelf::bans, name_or_address) || file_.erase(Shelf::bans, address_of(name_or_address));
}

std::string Bans::describe(std::optional<std::string_view> name_or_address) const {
  Strings bans;
  for (const auto& [address, name] : file_.read_all(Shelf::bans)) {
    if (!name_or_address || name_or_address == name || name_or_address == address)
      bans.push_back(concat(address, "|", name));
  }
  return join(bans, ", ");
}

}  // namespace keldra::headless
