/*
 * Gathers what a blast tears loose and later scatters it as item objects. `add` discards some
 * stacks by chance and merges the rest without regard to the stack limit. `eject` applies that
 * limit for each name and splits the result into portions, and it leaves the collection intact for
 * later readers.
 */
#include "mods/tnt/drops.h"

#include <unordered_map>

namespace keldra::tnt {
namespace {

struct Loss {
  Name item{};
  int one_in = 0;
};

// The chance is drawn once for each added stack, not for each item in it: cobble vanishes whole
// one time in three.
const Loss loss_prob[] = {{.item = "default:cobble", .one_in = 3}, {.item = "default:dirt", .one_in = 4}};

}  // namespace

bool Drops::is_lost(Name item) const {
  return std::ranges::any_of(loss_prob,
                             [&](const Loss& loss) { return loss.item == item && core_.random.one_in(loss.one_in); });
}

void Drops::add(const ItemList& items) {
  for (const ItemStack& item : items) {
    if (item.is_empty() || is_lost(item.get_name())) continue;
    // Only items that stack share one, so two keys with different secrets come out as both, not the first twice.
    const auto same = std::ranges::find_if(stacks_, [&](const ItemStack& stack) { return stack.stacks_with(item); });
    if (same == stacks_.end()) {
      stacks_.push_back(item);
    } else {
      same->set_count(same->get_count() + item.get_count());
    }
  }
}

void Drops::eject(Vector centre, int radius) const {
  // A larger blast throws larger portions: at radius 3 a stack of 99 leaves as 11 stacks of 9. The
  // minimum of 1 keeps the loop below moving at radius 0.
  const int portion = std::max(1, radius * radius);
  std::unordered_map<Name, int> thrown;
  for (const ItemStack& stack : stacks_) {
    int& already = thrown[stack.get_name()];
    // Stacks of one name that could not merge share one allowance. If the limit is 99 and the
    // first held 60, at most 39 of the second are thrown.
    ItemStack rest = stack.peek_item(core_.get_stack_max(stack) - already);
    already += rest.get_count();
    while (!rest.is_empty()) throw_about(rest.take_item(portion), centre, radius);
  }
}

void Drops::throw_about(const ItemStack& stack, Vector centre, int radius) const {
  const WorldObject item = core_.objects.add_item(rand_pos(centre, radius), stack);
  const auto speed = [this](int min, int max) -> double { return core_.random.next(min, max); };
  item->set_acceleration({0, -10, 0});
  item->set_velocity({speed(-3, 3), speed(0, 10), speed(-3, 3)});
}

/// An open position at the height of `centre`, or `centre` itself when none is found soon.
Vector Drops::rand_pos(Vector centre, int radius) const {
  constexpr int tries = 5;
  const auto aside = [&]() -> double { return core_.random.next(-radius, radius); };
  for (int attempt = 0; attempt < tries; ++attempt) {
    const Vector pos = centre + Vector{aside(), 0, aside()};
    const NodeDef* def = core_.registered_nodes[core_.map.get_node(pos).name];
    // An unregistered node counts as blocked, since nothing tells whether an item could lie there.
    if (def && !def->walkable) return pos;
  }
  return centre;
}

}  // namespace keldra::tnt
