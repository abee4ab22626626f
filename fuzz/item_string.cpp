// Item strings, as players give them in commands and as inventories store them.
#include "engine/item_stack.h"
#include "fuzz/support.h"

namespace keldra::fuzz {

void read_input(std::string_view text) {
  const ItemStack stack(text);
  const ItemStack again(stack.to_string());
  if (again.to_string() != stack.to_string()) fault("item string does not round-trip: {}", shown(stack.to_string()));
}

}  // namespace keldra::fuzz
