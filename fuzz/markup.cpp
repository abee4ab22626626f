// Translation and colour markup in what players write, as the console resolves it and mods strip it.
#include "headless/host/markup.h"

#include "builtin/common/misc_helpers/colors.h"
#include "builtin/common/misc_helpers/translate.h"
#include "fuzz/support.h"

namespace keldra::fuzz {
namespace {

constexpr char escape = '\x1b';

bool has_escape(std::string_view text) { return text.find(escape) != std::string_view::npos; }

/// Resolving leaves only whole colour sequences, so resolving again changes nothing, and the plain
/// text is the same either way.
void check_resolving(std::string_view text) {
  const std::string plain = headless::plain_text(text);
  if (has_escape(plain)) fault("the plain text {} has markup", shown(plain));
  const std::string resolved = headless::resolve_translations(text);
  if (headless::resolve_translations(resolved) != resolved) fault("{} resolves once more", shown(resolved));
  if (headless::plain_text(resolved) != plain) fault("{} loses other text than colours", shown(resolved));
}

/// What a player wrote, put into a translated sentence, is resolved as on its own, and cannot take
/// the sentence's text or its markup with it.
void check_sentence(std::string_view name, std::string_view message) {
  const std::string sentence = translate("__builtin", "<@1> @2", {std::string(name), std::string(message)});
  const std::string expected = concat("<", headless::plain_text(name), "> ", headless::plain_text(message));
  if (headless::plain_text(sentence) != expected) fault("{} resolves as {}", shown(sentence), shown(expected));
}

/// Stripping takes away exactly the colours that `colorize` put in, and keeps the text.
void check_stripping(std::string_view text, std::string_view color, std::string_view message) {
  for (const auto strip : {strip_colors, strip_foreground_colors, strip_background_colors}) {
    if (strip(text).size() > text.size()) fault("stripping {} makes it longer", shown(text));
  }
  if (color.empty() || color.find(')') != std::string_view::npos || has_escape(color) || has_escape(message)) return;
  const std::string colored = colorize(color, message);
  if (strip_colors(colored) != message || strip_foreground_colors(colored) != message) {
    fault("stripping {} does not give the message back", shown(colored));
  }
  if (strip_background_colors(colored) != colored) fault("stripping the background of {} takes more", shown(colored));
}

}  // namespace

/// A name and a message, parted by the first zero byte.
void read_input(std::string_view text) {
  const std::size_t end_of_name = std::min(text.find('\0'), text.size());
  const std::string_view name = text.substr(0, end_of_name);
  const std::string_view message = text.substr(std::min(end_of_name + 1, text.size()));
  check_resolving(text);
  check_sentence(name, message);
  check_stripping(text, name, message);
}

}  // namespace keldra::fuzz
