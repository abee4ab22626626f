#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/text.h"

namespace keldra {

/// Marks `text` up, so that the engine translates it for each player. "@1" to "@9" stand for the
/// arguments; it fails unless each is used once, in order.
std::string translate(std::string_view domain, std::string_view text,
                      std::initializer_list<std::string> arguments = {});

/// Translates in one text domain: `S("@1 died at @2.", name, where)`. Arguments are texts or numbers.
struct Translator {
  std::string_view domain{};

  template <class... Args>
  std::string operator()(std::string_view text, const Args&... arguments) const {
    return translate(domain, text, {concat(arguments)...});
  }
};

constexpr Translator get_translator(std::string_view domain = "") { return {domain}; }

}  // namespace keldra
