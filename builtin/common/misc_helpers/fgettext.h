#pragma once

#include <string>
#include <string_view>

#include "builtin/common/misc_helpers/formspec.h"
#include "engine/gettext.h"
#include "runtime/text.h"

namespace keldra {

/// Translates at once, as the client and the main menu do. "$1" to "$9" stand for the arguments,
/// which are texts or numbers; without arguments a "$" is left alone.
class Localizer {
 public:
  explicit Localizer(const Gettext& language) : language_(language) {}

  std::string gettext(std::string_view text) const { return language_.gettext(text); }

  template <class... Args>
  std::string fgettext_ne(std::string_view text, const Args&... arguments) const {
    return substitute(gettext(text), {concat(arguments)...});
  }

  /// The same, escaped for a form.
  template <class... Args>
  std::string fgettext(std::string_view text, const Args&... arguments) const {
    return formspec_escape(fgettext_ne(text, arguments...));
  }

 private:
  static std::string substitute(std::string text, const Strings& arguments);

  const Gettext& language_;
};

}  // namespace keldra
