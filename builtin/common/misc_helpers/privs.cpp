/*
 * Converts privilege sets to and from delimited text; on reading, white space around each name is
 * trimmed.
 */
#include "builtin/common/misc_helpers/privs.h"

#include "builtin/common/misc_helpers/strings.h"

namespace keldra {

PrivilegeSet string_to_privs(std::string_view text, std::string_view delimiter) {
  PrivilegeSet privs;
  for (const std::string& piece : split(text, delimiter)) privs.emplace(trim(piece));
  return privs;
}

std::string privs_to_string(const PrivilegeSet& privs, std::string_view delimiter) { return join(privs, delimiter); }

}  // namespace keldra
