/*
 * Maps two former torch names onto the one item `default:torch`.
 */
#include "mods/default/aliases.h"

namespace keldra::default_ {

void register_aliases(Core& core) {
  for (const char* older : {"torches:floor", "torches:wall"}) core.register_alias(older, "default:torch");
}

}  // namespace keldra::default_
