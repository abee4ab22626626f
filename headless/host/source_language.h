#pragma once

#include "engine/gettext.h"

namespace keldra::headless {

/// The stand-in has no translation files, so every text stays as it is written.
class SourceLanguage final : public Gettext {
 public:
  std::string gettext(std::string_view text) const override { return std::string(text); }
};

}  // namespace keldra::headless
