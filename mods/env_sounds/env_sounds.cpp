/*
 * Plays water and lava sounds to players who are near such nodes. `load` builds the list of sounds
 * once; then, for each player at a fixed interval, one area search finds the nodes of all the
 * sounds, `group_by_name` sums them by node name, and `play` combines the sums that belong to one
 * sound. A sound comes from the average position of its nodes and grows louder with their number,
 * up to a limit.
 */
#include "mods/env_sounds/env_sounds.h"

#include <unordered_map>

#include "builtin/game/cycles.h"

namespace keldra::env_sounds {
namespace {

constexpr double radius = 8;

struct Trigger {
  Name node{};
  /// What each such node adds to the volume.
  double per_node = 0;
};

struct AmbientSound {
  const char* name = "";
  std::vector<Trigger> trigger{};
  double base_volume = 0;
  double max_volume = 0;
};

std::vector<AmbientSound> ambient_sounds(const Settings& settings) {
  constexpr double per_water_node = 0.004;
  AmbientSound water{
      .name = "env_sounds_water",
      .trigger = {{"default:water_flowing", per_water_node}, {"default:river_water_flowing", per_water_node}},
      .base_volume = 0.04,
      .max_volume = 0.4};
  if (settings.get_bool("river_source_sounds", false)) {
    water.trigger.push_back({"default:river_water_source", per_water_node});
  }
  const AmbientSound lava{.name = "env_sounds_lava",
                          .trigger = {{"default:lava_source", 0.008}, {"default:lava_flowing", 0.002}},
                          .max_volume = 0.6};
  return {water, lava};
}

/// The trigger nodes around a listener, by name.
struct Found {
  Vector sum{};
  int count = 0;
};
using FoundByName = std::unordered_map<Name, Found>;

/// Reads each node of the one search once, whichever sounds it makes.
FoundByName group_by_name(const Core& core, const std::vector<Vector>& positions) {
  FoundByName found;
  for (const Vector pos : positions) {
    Found& same = found[core.map.get_node(pos).name];
    same.sum += pos;
    ++same.count;
  }
  return found;
}

/// Plays `sound` from the middle of those of the `found` nodes that make it.
void play(Core& core, WorldObject listener, const AmbientSound& sound, const FoundByName& found) {
  Vector sum;
  int count = 0;
  double gain = sound.base_volume;
  for (const Trigger& trigger : sound.trigger) {
    const Found* nodes = find_in(found, trigger.node);
    if (!nodes) continue;
    sum += nodes->sum;
    count += nodes->count;
    gain += nodes->count * trigger.per_node;
  }
  // Without this, the division below would be by zero, and a sound with a base volume would be
  // heard with no node near.
  if (count == 0) return;
  // Ten flowing water nodes give 0.04 + 10 * 0.004 = 0.08, and from 90 nodes on the gain stays at
  // 0.4.
  core.effects.sound_play(
      sound.name,
      {.pos = sum / count, .to_player = listener->get_player_name(), .gain = std::min(gain, sound.max_volume)});
}

}  // namespace

void load(Core& core) {
  const std::vector<AmbientSound> sounds = ambient_sounds(core.settings);
  Names cache_triggers;
  for (const AmbientSound& sound : sounds) {
    for (const Trigger& trigger : sound.trigger) cache_triggers.push_back(trigger.node);
  }

  // The lists are captured by value because the callback outlives this call; `core` is a reference
  // and must outlive the callback.
  const auto update_sound = [&core, sounds, cache_triggers](WorldObject player) {
    const Vector eyes = player->get_pos().above(player->get_properties().eye_height);
    const FoundByName found =
        group_by_name(core, core.map.find_nodes_in_area(Area::around(eyes, radius), cache_triggers));
    if (found.empty()) return;
    for (const AmbientSound& sound : sounds) play(core, player, sound, found);
  };
  keep_players_updated(core, {.interval = 3.5, .first_delay = 0}, update_sound);
}

}  // namespace keldra::env_sounds
