/*
 * Checks a name against the mod that is loading and gives the form to store: for a mod "abc",
 * "abc:lamp_1" passes unchanged and "lamp" fails.
 */
#include "builtin/game/register/names.h"

#include <algorithm>

#include "runtime/error.h"
#include "runtime/text.h"

namespace keldra {

Name check_modname_prefix(const ModContext& mods, std::string_view name) {
  // Returns before the mod is looked up, so this form also works outside a mod's loading.
  if (name.starts_with(':')) return Name(name.substr(1));

  const auto mod = mods.get_current_modname();
  if (!mod) fail(R"(Name {} does not follow naming conventions: ":" prefix required outside of a mod's loading)", name);
  const std::string prefix = concat(*mod, ":");
  if (!name.starts_with(prefix)) {
    fail(R"(Name {} does not follow naming conventions: "{}" or ":" prefix required)", name, prefix);
  }
  if (!std::ranges::all_of(name.substr(prefix.size()), is_word_character)) {
    fail("Name {} does not follow naming conventions: contains unallowed characters", name);
  }
  return Name(name);
}

}  // namespace keldra
