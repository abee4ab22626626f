#pragma once

#include <string_view>

#include "runtime/name.h"
#include "runtime/pinned.h"

namespace keldra::headless {

/// Hears what a real engine would send to its clients, and the errors of mods. Texts hold markup.
class Observer : public Interface {
 public:
  virtual void on_chat(std::string_view player, std::string_view text) = 0;
  virtual void on_form(std::string_view player, std::string_view formname) = 0;
  virtual void on_refusal(std::string_view player, std::string_view reason) = 0;
  virtual void on_disconnect(std::string_view player, std::string_view reason) = 0;
  virtual void on_mod_error(Name mod, std::string_view what) = 0;
};

}  // namespace keldra::headless
