#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "runtime/pinned.h"

namespace keldra::app {

/// The lines of a script or of standard input; on a terminal, with a prompt and line editing.
class LineReader : Pinned {
 public:
  /// Fails for a script that cannot be read.
  explicit LineReader(const std::optional<std::filesystem::path>& script);
  ~LineReader();

  bool is_terminal() const { return editor_ != nullptr; }

  /// Without its line end. Nothing at the end of the input, and after an interrupt.
  std::optional<std::string> next();
  /// Of the line read last, counted from 1.
  long number() const { return number_; }

 private:
  class Editor;

  std::optional<std::string> read_plain();

  std::FILE* input_ = stdin;
  std::unique_ptr<Editor> editor_;
  long number_ = 0;
};

}  // namespace keldra::app
