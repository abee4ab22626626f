/*
 * Filters texts by level, with deprecated ones passing wherever warnings do, and hands the rest to
 * the sink under their own level's name.
 */
#include "headless/host/line_log.h"

#include <string>

namespace keldra::headless {

bool LineLog::wants(LogLevel level) const {
  return (level == LogLevel::deprecated ? LogLevel::warning : level) <= lowest_;
}

void LineLog::write(LogLevel level, std::string_view text) {
  if (!wants(level)) return;
  std::string prefix;
  for (const char letter : to_string(level)) prefix += static_cast<char>(letter - 'a' + 'A');
  log_(prefix + ": ", text);
}

}  // namespace keldra::headless
