/*
 * Carries a crop from seed to ripe plant by node timers. `sow` places a seed and starts a long
 * wait; when it ends, `grow` reads the node's `Growth` record and tries to move it on, through
 * `germinate` for a seed or `thrives` for a stage. Success goes through `advance`, which starts
 * the next long wait unless the plant is ripe. A stage that lacks water or the right light gets a
 * short wait instead.
 */
#include "mods/farming/growth.h"

#include "builtin/game/item/placing.h"
#include "builtin/game/item/using.h"
#include "mods/farming/soil.h"

namespace keldra::farming {
namespace {

/// In seconds.
struct Wait {
  int shortest = 0;
  int longest = 0;
};

constexpr Wait between_stages{166, 286};
constexpr Wait before_retry{40, 80};

/// The wall direction of a seed.
constexpr int on_the_floor = 1;

// A random length keeps plants sown together from all growing at the same moment.
void start_timer(Core& core, Vector pos, Wait wait) {
  core.map.get_node_timer(pos).start(core.random.next(wait.shortest, wait.longest));
}

void tick(Core& core, Vector pos) { start_timer(core, pos, between_stages); }

/// Null unless the node has a further stage.
const Growth* growth_of(const NodeDef* def) {
  const Growth* growth = def ? def->extras.find<Growth>() : nullptr;
  return growth && growth->next_plant.has_value() ? growth : nullptr;
}

int soil_at(const Core& core, Vector pos) { return core.get_item_group(core.map.get_node(pos).name, soil_group); }

bool thrives(const Core& core, Vector pos, const Growth& growth) {
  // Dry farmland, rated 2, is enough for sowing but halts the growth of the stages.
  if (soil_at(core, pos.below()) < soil_rating::wet_farmland) return false;
  const auto light = core.map.get_node_light(pos);
  return light && growth.minlight <= *light && *light <= growth.maxlight;
}

void advance(Core& core, Vector pos, Node next) {
  core.map.swap_node(pos, next);
  // The last stage has no `next_plant`, so no timer is started for it.
  if (growth_of(core.registered_nodes[next.name])) tick(core, pos);
}

/// A seed needs neither light nor water, and gives up on ground that does not suit it.
void germinate(Core& core, Vector pos, const Names& fertility, Node sprout) {
  const auto ground = core.map.get_node_or_nil(pos.below());
  // Ground that is not loaded cannot be judged yet, so the seed tries again. On loaded ground of
  // the wrong group no timer starts, and the seed stays as it is.
  if (!ground) return tick_again(core, pos);
  if (std::ranges::any_of(fertility, [&](Name group) { return core.get_item_group(ground->name, group) != 0; })) {
    advance(core, pos, sprout);
  }
}

}  // namespace

void tick_again(Core& core, Vector pos) { start_timer(core, pos, before_retry); }

StackResult sow(Core& core, const default_::ActionLog& log, ItemStack& stack, WorldObject placer,
                const PointedThing& pointed, Name plantname) {
  if (!pointed.is_node()) return stack;
  if (refuse_protected_field(core, placer, pointed)) return std::nullopt;
  const Vector pos = pointed.above;
  // The first test holds when the top face was pointed at; for a side face, `above` lies beside
  // the node.
  const bool is_on_farmland = pos == pointed.under.above() && soil_at(core, pointed.under) >= soil_rating::dry_farmland;
  if (!is_on_farmland || !gives_way(core, pos)) return stack;

  if (placer) log.log_player_action(placer, "places node", plantname, "at", pos);
  core.map.add_node(pos, {.name = plantname, .param2 = on_the_floor});
  tick(core, pos);
  use_up_item(core, stack, placer);
  return stack;
}

void grow(Core& core, Vector pos) {
  const NodeDef* def = core.registered_nodes[core.map.get_node(pos).name];
  const Growth* growth = growth_of(def);
  if (!growth) return;

  const Node next{.name = growth->next_plant, .param2 = def->place_param2};
  // Seeds carry `fertility` and stages do not, so its presence tells them apart.
  if (growth->fertility.has_value()) {
    germinate(core, pos, growth->fertility, next);
  } else if (thrives(core, pos, *growth)) {
    advance(core, pos, next);
  } else {
    tick_again(core, pos);
  }
}

}  // namespace keldra::farming
