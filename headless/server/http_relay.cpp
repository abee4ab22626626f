/*
 * Keeps each request under a new handle and puts it to the handler at each poll, until a completed
 * result removes it.
 */
#include "headless/server/http_relay.h"

namespace keldra::headless {

bool HttpRelay::allows(Name mod) const {
  // "a,b" becomes "a b", so each word is one mod.
  const std::string list = replace_all(settings_.get("secure.http_mods").value_or(""), ",", " ");
  for (std::string_view rest = list; !trim(rest).empty();) {
    if (mod == take_word(rest)) return true;
  }
  return false;
}

HttpHandle HttpRelay::fetch_async(const HttpRequest& request) {
  open_requests_[++last_handle_] = request;
  return last_handle_;
}

HttpResult HttpRelay::fetch_async_get(HttpHandle handle) {
  const HttpRequest* request = find_in(open_requests_, handle);
  // An unknown or already completed handle gives a default result.
  if (!request) return {};
  HttpResult result = handler ? handler(*request) : HttpResult{.completed = true};
  if (result.completed) open_requests_.erase(handle);
  return result;
}

}  // namespace keldra::headless
