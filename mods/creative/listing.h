#pragma once

#include "builtin/game/core.h"

namespace keldra::creative {

/// The items of one page.
using ItemTable = std::vector<const ItemDef*>;

/// Those items of a table that the creative inventory offers, ready to be searched.
class Listing {
 public:
  explicit Listing(const ItemTable& items);

  /// One of each item that matches `filter`, which is in lower case: the closest matches first, and
  /// equal ones by name. With a `lang_code`, the translated descriptions count too.
  ItemList search(std::string_view filter, const Server& server, std::string_view lang_code) const;

 private:
  struct Entry {
    Name name;
    /// The first line only.
    std::string description;
  };

  std::vector<Entry> entries_;
};

}  // namespace keldra::creative
