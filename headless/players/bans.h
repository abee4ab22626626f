#pragma once

#include "headless/world/world_file.h"

namespace keldra::headless {

/// There is no network: each name has a made-up private address of its own.
std::string address_of(std::string_view name);

/// The banned addresses, each with the name that it was banned under.
class Bans : Pinned {
 public:
  explicit Bans(WorldFile& file) : file_(file) {}

  void add(std::string_view name) { file_.write(Shelf::bans, address_of(name), name); }
  bool remove(std::string_view name_or_address);
  bool holds(std::string_view address) const { return file_.read(Shelf::bans, address).has_value(); }

  /// "ADDRESS|NAME" for each ban, or for those of one name or address, joined by commas.
  std::string describe(std::optional<std::string_view> name_or_address) const;

 private:
  WorldFile& file_;
};

}  // namespace keldra::headless
