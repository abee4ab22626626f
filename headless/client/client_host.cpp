/*
 * Hands forms and requests to one listener, sending waiting chat ahead of a request so that the
 * server side hears both in the order they were made.
 */
#include "headless/client/client_host.h"

namespace keldra::headless {

void ClientHost::type_chat(std::string_view line) {
  if (!scripts_->on_sending_chat_message(line)) send_chat_message(line);
}

void ClientHost::flush() {
  // The queue is emptied before the listener hears anything, so a message queued meanwhile waits
  // for the next flush.
  for (const std::string& message : std::exchange(out_chat_queue_, {})) listener_("server", message);
}

void ClientHost::show_formspec(std::string_view formname, std::string_view text) {
  form = {.name = std::string(formname), .text = std::string(text)};
  listener_("client", concat("form ", formname));
}

void ClientHost::send(std::string_view request) {
  flush();
  listener_("server", request);
}

}  // namespace keldra::headless
