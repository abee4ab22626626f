/*
 * Reads the options of a help request and builds single lines of help.
 */
#include "builtin/common/help.h"

#include "builtin/common/builtin_texts.h"
#include "builtin/common/misc_helpers/colors.h"

namespace keldra {

CommandOptions parse_help_request(std::string_view param) {
  CommandOptions request = getopts("help", param);
  if (request.arguments.size() > 1)
    request.error = builtin_texts::S("Too many arguments, try using just /help <command>");
  return request;
}

std::string format_help_line(char marker, std::string_view name, std::string_view params,
                             std::string_view description) {
  // Only marker and name are coloured: '/', "me", "<action>" and "Acts" read "/me <action>: Acts",
  // with colour on "/me" alone.
  std::string line = colorize("#00ffff", concat(marker, name));
  if (!params.empty()) line += concat(" ", params);
  if (!description.empty()) line += concat(": ", description);
  return line;
}

}  // namespace keldra
