/*
 * Waits for a result without blocking: each timer run asks once and, while unfinished, sets up the
 * next.
 */
#include "builtin/game/http.h"

namespace keldra {

void HttpApi::poll(HttpHandle handle, ResultCallback callback) const {
  timers_.after(0, [api = *this, handle, callback = std::move(callback)] {
    const HttpResult result = api.fetch_async_get(handle);
    if (result.completed) {
      callback(result);
    } else {
      api.poll(handle, callback);
    }
  });
}

}  // namespace keldra
