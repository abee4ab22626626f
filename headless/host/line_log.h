#pragma once

#include <functional>
#include <string_view>

#include "engine/log.h"

namespace keldra::headless {

/// A log that hands its texts to the host, each with its level in capitals: "ACTION: ".
class LineLog final : public Log {
 public:
  /// Called from any thread. The text may have several lines.
  using Sink = std::function<void(std::string_view prefix, std::string_view text)>;

  LineLog(LogLevel lowest, Sink log, Sink terminal)
      : lowest_(lowest), log_(std::move(log)), terminal_(std::move(terminal)) {}

  bool wants(LogLevel level) const override;
  void write(LogLevel level, std::string_view text) override;
  void print(std::string_view text) override { terminal_("", text); }

 private:
  LogLevel lowest_;
  Sink log_;
  Sink terminal_;
};

}  // namespace keldra::headless
