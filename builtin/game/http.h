#pragma once

#include <functional>

#include "builtin/common/after.h"
#include "engine/http.h"

namespace keldra {

/// HTTP for a mod that the operator trusts with it.
class HttpApi {
 public:
  using ResultCallback = std::function<void(const HttpResult&)>;

  HttpApi(Http& http, Timers& timers) : http_(http), timers_(timers) {}

  HttpHandle fetch_async(const HttpRequest& request) const { return http_.fetch_async(request); }
  HttpResult fetch_async_get(HttpHandle handle) const { return http_.fetch_async_get(handle); }

  /// Asks for the result in each step, from the next one on, and hands it to `callback`.
  void fetch(const HttpRequest& request, ResultCallback callback) const {
    poll(fetch_async(request), std::move(callback));
  }

 private:
  void poll(HttpHandle handle, ResultCallback callback) const;

  Http& http_;
  Timers& timers_;
};

}  // namespace keldra
