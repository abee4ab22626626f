#pragma once

#include <string>
#include <utility>

#include "builtin/common/misc_helpers/positions.h"
#include "engine/log.h"
#include "engine/object.h"

namespace keldra {

/// The log of placing and digging, which says nothing of an actor without a name.
class PlayerLog {
 public:
  /// Formats as `pos_to_string`, and only when the line is written.
  struct At {
    Vector pos;
  };

  PlayerLog(Log& log, WorldObject actor) : name(actor->get_player_name()), log_(log) {}

  const std::string& name;

  template <class... Args>
  void operator()(LogLevel level, fmt::format_string<Args...> format, Args&&... args) const {
    if (!name.empty()) log_(level, format, std::forward<Args>(args)...);
  }

 private:
  Log& log_;
};

}  // namespace keldra

template <>
struct fmt::formatter<keldra::PlayerLog::At> : formatter<string_view> {
  template <class Context>
  auto format(keldra::PlayerLog::At at, Context& context) const {
    return formatter<string_view>::format(keldra::pos_to_string(at.pos), context);
  }
};
