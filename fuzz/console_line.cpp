// Typed lines of the program's console: words, quotes and escapes, KEY=VALUE, numbers and positions.
#include <cmath>

#include "app/console/console.h"
#include "app/console/json.h"
#include "builtin/common/misc_helpers/strings.h"
#include "fuzz/support.h"
#include "runtime/error.h"
#include "tests/support/test_host.h"

namespace keldra::fuzz {
namespace {

using app::Words;

/// The words of a line, or nothing when its quotes do not close.
std::optional<Strings> split_console_words(std::string_view line) {
  Strings words;
  try {
    while (auto word = app::take_console_word(line)) words.push_back(std::move(*word));
  } catch (const Error&) {
    return std::nullopt;
  }
  return words;
}

/// A word as a line must give it, whatever it holds: in quotes, with its three escapes.
std::string in_quotes(std::string_view word) {
  std::string out = "\"";
  for (const char byte : word) {
    if (byte == '\n') {
      out += "\\n";
      continue;
    }
    if (byte == '"' || byte == '\\') out += '\\';
    out += byte;
  }
  return out + '"';
}

void check_words_come_back(std::string_view line) {
  const auto words = split_console_words(line);
  if (!words) return;
  Strings written;
  for (const std::string& word : *words) written.push_back(in_quotes(word));
  if (split_console_words(join(written, " ")) != words) fault("the words of {} do not come back quoted", shown(line));
}

/// Verbs of every kind of usage, each of which checks what the readers of words gave it.
class CheckingConsole {
 public:
  CheckingConsole() {
    console_.add_verbs(verbs());
    console_.add_queries({{"pick", "", "", [](Words) { return answer(); }}});
  }

  void execute(std::string_view line, long number) {
    line_ = line;
    const auto words = split_console_words(line);
    asks_ = words && !words->empty() && words->front() == "pick";
    console_.execute(line, number);
  }

 private:
  std::vector<app::Verb> verbs() {
    return {
        {"words", "[WORD...]", "", [](Words) {}},
        {"text", "WORD [TEXT]", "", [this](Words words) { check_text(words); }},
        {"fields", "[KEY=VALUE...]", "", check_fields},
        {"number", "N", "",
         [](Words words) {
           if (!std::isfinite(app::read_number(words[0]))) fault("{} is a number that is not finite", shown(words[0]));
         }},
        {"whole", "N", "", [](Words words) { (void)app::read_whole_number(words[0], -5, 5); }},
        {"pos", "POS", "",
         [](Words words) {
           if (!app::read_vector(words[0]).is_finite()) fault("{} is a position that is not finite", shown(words[0]));
         }},
        {"step", "SECONDS [DTIME]", "",
         [](Words words) {
           const app::Steps steps = app::read_steps(words);
           if (steps.count < 0 || !(steps.dtime > 0)) fault("{} steps of {}", steps.count, steps.dtime);
         }},
    };
  }

  /// The last word of such a usage is the rest of the line as it was typed.
  void check_text(Words words) const {
    if (words.size() == 2 && (!line_.ends_with(words[1]) || words[1].find_first_of(" \t") == 0)) {
      fault("the text {} is not the end of the line {}", shown(words[1]), shown(line_));
    }
  }

  static void check_fields(Words words) {
    for (const auto& [key, value] : app::read_fields(words)) {
      if (key.find('=') != std::string::npos) fault("the key {} holds \"=\"", shown(key));
    }
  }

  /// Members of every kind, for the words that pick one of them.
  static app::Json answer() {
    return {{"list", {1, 2.5, "\x1b(c@red)three", nullptr}}, {"1", {{"a", true}}}, {"", "empty"}};
  }

  /// Every line is printed as one line without markup, and an answer as JSON.
  void check_printed(std::string_view line) const {
    if (line.find_first_of("\n\x1b") != std::string_view::npos) fault("printed {}", shown(line));
    if (asks_ && line.starts_with("= ") && !nlohmann::json::accept(line.substr(2))) fault("answered {}", shown(line));
  }

  std::string line_;
  bool asks_ = false;
  TestHost host_;
  app::Output output_{[this](std::string_view line) { check_printed(line); },
                      [this](std::string_view line) { check_printed(line); }};
  app::Console console_{output_, host_.settings};
};

}  // namespace

/// The input is a script, whose lines the program would read one by one.
void read_input(std::string_view text) {
  static CheckingConsole checking;
  long number = 0;
  for (std::string line : split(text, "\n", {.keep_empty = true})) {
    if (line.ends_with('\r')) line.pop_back();
    check_words_come_back(line);
    checking.execute(line, ++number);
  }
}

}  // namespace keldra::fuzz
