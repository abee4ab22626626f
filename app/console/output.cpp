/*
 * Formats messages and engine events as prefixed lines for two sinks, one for output and one for
 * errors. The calls end in `write`, which strips markup, splits the text and repeats the prefix on
 * each line. Names and reasons are first flattened by `one_line`, so that they cannot break a line
 * in two.
 */
#include "app/console/output.h"

#include "headless/host/markup.h"
#include "runtime/text.h"

namespace keldra::app {
namespace {

std::string one_line(std::string_view text) { return replace_all(headless::plain_text(text), "\n", " "); }

}  // namespace

void Output::write(const LineSink& sink, std::string_view prefix, std::string_view text) {
  // Most lines carry no markup, and are not copied to lose it.
  const bool has_markup = text.find('\x1b') != std::string_view::npos;
  const std::string stripped = has_markup ? headless::plain_text(text) : std::string();
  const std::string_view plain = has_markup ? std::string_view(stripped) : text;
  // Held for the whole text, so lines of other threads do not come between. The mutex is not
  // recursive, so a sink must not print through this object.
  const std::scoped_lock lock(mutex_);
  // With `<=`, an empty text still gives one line, and "a\n" gives "a" and an empty one.
  for (std::size_t begin = 0; begin <= plain.size();) {
    const std::size_t end = std::min(plain.find('\n', begin), plain.size());
    sink(concat(prefix, plain.substr(begin, end - begin)));
    begin = end + 1;
  }
}

void Output::tell(std::string_view who, std::string_view text) { write(out_, concat("[", one_line(who), "] "), text); }

void Output::error(std::string_view what) {
  has_errors_ = true;
  write(err_, "error: ", one_line(what));
}

void Output::on_form(std::string_view player, std::string_view formname) { tell(player, "form " + one_line(formname)); }

void Output::on_refusal(std::string_view player, std::string_view reason) {
  tell(player, "refused: " + one_line(reason));
}

void Output::on_disconnect(std::string_view player, std::string_view reason) {
  tell(player, "disconnected: " + one_line(reason));
}

void Output::on_mod_error(Name mod, std::string_view what) { error(concat("mod ", mod.str(), ": ", what)); }

}  // namespace keldra::app
