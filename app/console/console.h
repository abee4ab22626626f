#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "app/console/line_reader.h"
#include "app/console/output.h"
#include "app/console/words.h"
#include "engine/settings.h"

namespace keldra::app {

/// The usage also rules how a line is read: words in brackets may be left out, one with "..." may
/// repeat, and a last TEXT or ITEM is the rest of the line as typed. A handler gets as many words as
/// its usage allows; it fails, before it has changed anything, when it cannot carry them out.
struct Verb {
  std::string_view name{};
  std::string_view usage{};
  std::string_view help{};
  Callback<void(Words words)> run{};
  /// A line that begins with one of these characters is this verb's TEXT.
  std::string_view shorthands{};
};

/// The words beyond those of its usage pick a member out of the answer.
struct Query {
  std::string_view name{};
  std::string_view usage{};
  std::string_view help{};
  Callback<nlohmann::ordered_json(Words words)> ask{};
};

/// Carries out lines by a table of verbs. It knows `help`, `quit`, `echo` and `setting` by itself.
class Console : Pinned {
 public:
  Console(Output& output, const Settings& settings);

  void add_verbs(const std::vector<Verb>& verbs);
  void add_queries(const std::vector<Query>& queries);

  /// A line that cannot be carried out is reported under its number.
  void execute(std::string_view line, long number);
  /// Until the input ends, `quit` is given, or `is_done`, which is asked before each line.
  void run(LineReader& lines, const std::function<bool()>& is_done);
  bool has_quit() const { return has_quit_; }

 private:
  void dispatch(std::string_view line);
  void print_help();

  Output& output_;
  std::vector<Verb> verbs_;
  std::vector<Query> queries_;
  bool has_quit_ = false;
};

}  // namespace keldra::app
