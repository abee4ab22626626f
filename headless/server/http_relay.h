#pragma once

#include <functional>
#include <map>

#include "engine/http.h"
#include "engine/settings.h"

namespace keldra::headless {

/// Hands requests to a handler that the host supplies. Without one, every request fails.
class HttpRelay final : public Http {
 public:
  explicit HttpRelay(const Settings& settings) : settings_(settings) {}

  /// Asked each time that the game looks for the result, until it answers with a completed one.
  std::function<HttpResult(const HttpRequest&)> handler;

  bool allows(Name mod) const override;
  HttpHandle fetch_async(const HttpRequest& request) override;
  HttpResult fetch_async_get(HttpHandle handle) override;

 private:
  const Settings& settings_;
  std::map<HttpHandle, HttpRequest> open_requests_;
  HttpHandle last_handle_ = 0;
};

}  // namespace keldra::headless
