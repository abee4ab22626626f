#include "mods/default/default.h"

#include "mods/default/forms.h"

namespace keldra::default_ {

static_assert(
    requires(ItemStack stack) { stack.add_wear_by_uses(1); },
    "\nThis version of Keldra Game is incompatible with your engine version (which is too old). You should "
    "download a version of Keldra Game that matches the installed engine version.\n");

Default::Default(Core& core) : ActionLog(core) { style_joining_players(core); }

}  // namespace keldra::default_
