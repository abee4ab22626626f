/*
 * Carries out lines by two tables, verbs and queries, which start with the built-in entries and
 * grow through `add_verbs` and `add_queries`. A line passes from `run` through `execute`, which
 * skips blank lines and comments and reports errors, to `dispatch`, which finds its entry. The
 * entry's usage text is parsed into an `Arity`, which decides how the rest of the line is split
 * and how many words it needs. A verb acts, while a query's answer is printed as JSON.
 */
#include "app/console/console.h"

#include "app/console/json.h"
#include "runtime/error.h"

namespace keldra::app {
namespace {

/// How many words a usage asks for.
struct Arity {
  std::size_t least = 0;
  std::size_t most = 0;
  bool repeats = false;
  bool ends_in_text = false;
};

Arity arity_of(std::string_view usage) {
  Arity arity;
  for (std::string_view word = take_word(usage); !word.empty(); word = take_word(usage)) {
    if (!word.starts_with('[')) ++arity.least;
    ++arity.most;
    // Both flags are overwritten for each word, so the last word of the usage decides: `FORM
    // [KEY=VALUE...]` gives least 1, most 2 and repeats.
    arity.repeats = word.find("...") != std::string_view::npos;
    arity.ends_in_text = word == "TEXT" || word == "[TEXT]" || word == "ITEM";
  }
  return arity;
}

Strings split(std::string_view rest, const Arity& arity) {
  Strings words;
  // Before a closing text, splitting stops one word short of `most`, and the rest keeps its quotes
  // and backslashes. For `TEXT` alone the loop does not run at all.
  while (!arity.ends_in_text || words.size() + 1 < arity.most) {
    auto word = take_console_word(rest);
    if (!word) return words;
    words.push_back(std::move(*word));
  }
  if (rest = without_leading_blanks(rest); !rest.empty()) words.emplace_back(rest);
  return words;
}

template <class Entry>
std::string synopsis(const Entry& entry) {
  return concat(entry.name, entry.usage.empty() ? "" : " ", entry.usage);
}

void run_verb(const Verb& verb, std::string_view rest) {
  const Arity arity = arity_of(verb.usage);
  const Strings words = split(rest, arity);
  if (words.size() < arity.least || (words.size() > arity.most && !arity.repeats)) fail("usage: {}", synopsis(verb));
  verb.run(words);
}

std::string answer(const Query& query, std::string_view rest) {
  const Arity arity = arity_of(query.usage);
  const Strings words = split(rest, arity);
  if (words.size() < arity.least) fail("usage: {}", synopsis(query));
  // Only the required words reach the query; those after them are the path into its answer. The
  // answer is a temporary and `pick_member` may return a reference into it, so the text has to be
  // made within this expression.
  return json_text(pick_member(query.ask(Words(words).first(arity.least)), Words(words).subspan(arity.least)));
}

}  // namespace

Console::Console(Output& output, const Settings& settings) : output_(output) {
  add_verbs({
      {"help", "", "lists the verbs", [this] { print_help(); }},
      {"quit", "", "shuts down and saves", [this] { has_quit_ = true; }},
      {"echo", "[TEXT]", "prints TEXT", [this](Words words) { output_.print(join(words, "")); }},
  });
  // Holds on to the caller's `settings`, which must outlive the console.
  add_queries({{"setting", "KEY", "a setting's text", [&](Words words) { return or_null(settings.get(words[0])); }}});
}

void Console::add_verbs(const std::vector<Verb>& verbs) { std::ranges::copy(verbs, std::back_inserter(verbs_)); }

void Console::add_queries(const std::vector<Query>& queries) {
  std::ranges::copy(queries, std::back_inserter(queries_));
}

void Console::run(LineReader& lines, const std::function<bool()>& is_done) {
  while (!has_quit_ && !is_done()) {
    const auto line = lines.next();
    if (!line) return;
    execute(*line, lines.number());
  }
}

void Console::execute(std::string_view line, long number) {
  line = without_leading_blanks(line);
  if (line.empty() || line.starts_with('#')) return;
  output_.attempt([&] { dispatch(line); }, fmt::format("line {}: ", number));
}

void Console::dispatch(std::string_view line) {
  for (const Verb& verb : verbs_) {
    // The shorthand character stays in the text, so `/help` is handed on whole. `front` relies on
    // `execute` having dropped empty lines.
    if (verb.shorthands.find(line.front()) != std::string_view::npos) return run_verb(verb, line);
  }
  const std::string name = *take_console_word(line);
  // The first match wins, so a later entry cannot replace a built-in one, and a verb hides a query
  // of the same name.
  if (const auto verb = std::ranges::find(verbs_, name, &Verb::name); verb != verbs_.end()) {
    run_verb(*verb, line);
  } else if (const auto query = std::ranges::find(queries_, name, &Query::name); query != queries_.end()) {
    output_.print("= " + answer(*query, line));
  } else {
    fail("unknown verb {}; `help` lists them", mention(name));
  }
}

void Console::print_help() {
  const auto print = [this](const auto& entry) {
    output_.print(fmt::format("  {:<30}{}", synopsis(entry), entry.help));
  };
  output_.print("Verbs:");
  std::ranges::for_each(verbs_, print);
  output_.print("Queries; further words pick a member of the answer, by key or by position from 1:");
  std::ranges::for_each(queries_, print);
}

}  // namespace keldra::app
