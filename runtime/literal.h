#pragma once

#include <optional>
#include <string>
#include <string_view>

// Texts and numbers in forms that read back exactly.
namespace keldra {

/// Appends `text` in double quotes. Quotes, backslashes and control characters are escaped, a line
/// feed as `line_feed`: by default the result is one line.
void append_quoted(std::string& out, std::string_view text, std::string_view line_feed = "\\n");

/// Cuts a text in double or single quotes off the front of `input`; nothing when it is not well formed.
std::optional<std::string> take_quoted(std::string_view& input);

/// Appends the shortest text that reads back as the very same number.
void append_exact(std::string& out, double number);

/// Whether `text` may stand bare as a key: a word that neither begins with a digit nor is reserved.
bool is_identifier(std::string_view text);

}  // namespace keldra
