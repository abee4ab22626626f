#pragma once

#include <string>
#include <string_view>

#include "runtime/pinned.h"

namespace keldra {

/// The user's language. Only the client and the main menu have it.
class Gettext : public Interface {
 public:
  virtual std::string gettext(std::string_view text) const = 0;
};

}  // namespace keldra
