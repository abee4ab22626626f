/*
 * Supplies input lines from a script, from a terminal through libedit, or from plain standard
 * input. The constructor picks the source, and `next` hides the difference: it reads through the
 * `Editor` if there is one and otherwise byte by byte, then strips the line end and counts the
 * line. An interrupt looks to the caller like the end of the input.
 */
#include "app/console/line_reader.h"

#include <histedit.h>
#include <unistd.h>

#include <clocale>

#include "app/console/interrupt.h"
#include "runtime/error.h"

namespace keldra::app {

class LineReader::Editor : Pinned {
 public:
  explicit Editor(std::FILE* terminal) {
    std::setlocale(LC_CTYPE, "");
    editor_ = el_init("keldra", terminal, stdout, stderr);
    history(history_, &event_, H_SETSIZE, history_size);
    el_set(editor_, EL_HIST, history, history_);
    el_set(editor_, EL_EDITOR, "emacs");
    el_set(editor_, EL_PROMPT, +[](EditLine*) { return "> "; });
  }

  ~Editor() {
    // The editor uses the history, so it has to go first.
    el_end(editor_);
    history_end(history_);
  }

  std::optional<std::string> read() {
    int length = 0;
    const char* line = el_gets(editor_, &length);
    if (!line) {
      std::puts("");
      return std::nullopt;
    }
    // The length includes the line end, so a blank line, of length 1, stays out of the history.
    if (length > 1) history(history_, &event_, H_ENTER, line);
    return line;
  }

 private:
  static constexpr int history_size = 500;

  History* history_ = history_init();
  HistEvent event_{};
  EditLine* editor_ = nullptr;
};

LineReader::LineReader(const std::optional<std::filesystem::path>& script) {
  if (script) {
    std::error_code ignored;
    // Opening a directory for reading can succeed and fail only at the first read, so it is ruled
    // out beforehand.
    input_ = std::filesystem::is_directory(*script, ignored) ? nullptr : std::fopen(script->c_str(), "r");
    if (!input_) fail("cannot read the script {}", script->string());
  } else if (isatty(STDIN_FILENO) != 0) {
    // Its own descriptor, through which it can restore the terminal after an interrupt.
    input_ = fdopen(dup(STDIN_FILENO), "r");
    if (!input_) fail("cannot read from the terminal");
    editor_ = std::make_unique<Editor>(input_);
  }
}

LineReader::~LineReader() {
  // The editor works on `input_`, so it must be gone before the stream is closed.
  editor_.reset();
  if (input_ != stdin) std::fclose(input_);
}

std::optional<std::string> LineReader::next() {
  if (is_interrupted()) return std::nullopt;
  auto line = editor_ ? editor_->read() : read_plain();
  // Asked again because an interrupt may have cut the read short, and half a line must not be
  // carried out.
  if (!line || is_interrupted()) return std::nullopt;

  ++number_;
  if (line->ends_with('\n')) line->pop_back();
  if (line->ends_with('\r')) line->pop_back();
  return line;
}

std::optional<std::string> LineReader::read_plain() {
  std::string line;
  while (!line.ends_with('\n')) {
    const int byte = std::getc(input_);
    if (byte == EOF) break;
    line += static_cast<char>(byte);
  }
  // A last line without a line end still counts. A blank line holds its '\n', so it is not taken
  // for the end of the input.
  return line.empty() ? std::nullopt : std::optional(line);
}

}  // namespace keldra::app
