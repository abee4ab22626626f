#pragma once

#include <string>

#include "runtime/name.h"
#include "runtime/pinned.h"

namespace keldra {

struct HttpRequest {
  std::string url{};
  std::string method = "GET";
  std::string data{};
};

struct HttpResult {
  bool completed = false;
  bool succeeded = false;
  int code = 0;
  std::string data{};
};

using HttpHandle = int;

class Http : public Interface {
 public:
  /// Whether the operator has let that mod make requests ("secure.http_mods").
  virtual bool allows(Name mod) const = 0;
  virtual HttpHandle fetch_async(const HttpRequest& request) = 0;
  /// A completed result is given only once.
  virtual HttpResult fetch_async_get(HttpHandle handle) = 0;
};

}  // namespace keldra
