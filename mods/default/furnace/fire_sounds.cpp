/*
 * Starts the crackle of a furnace and keeps its handle under the hashed position until it is
 * pushed out by newer ones, runs out of time or is faded.
 */
#include "mods/default/furnace/fire_sounds.h"

#include "builtin/game/misc_s.h"

namespace keldra::default_ {

void FireSounds::play(Vector pos) {
  constexpr std::size_t most_kept = 3;
  constexpr double seconds_kept = 11;
  const SoundHandle sound =
      core_.effects.sound_play_kept("default_furnace_active", {.pos = pos, .gain = 0.25, .max_hear_distance = 16});
  const std::int64_t furnace = hash_node_position(pos);
  std::vector<SoundHandle>& sounds = playing_[furnace];
  sounds.push_back(sound);
  // The oldest handle is dropped without stopping or fading its sound.
  if (sounds.size() > most_kept) sounds.erase(sounds.begin());
  // Captures `this`, so the object must outlive the pending calls.
  core_.after(seconds_kept, [this, furnace, sound] { forget(furnace, sound); });
}

void FireSounds::fade_out(Vector pos) {
  // Taking the entry out makes a second call for the same furnace do nothing.
  const auto entry = playing_.extract(hash_node_position(pos));
  if (!entry) return;
  for (const SoundHandle sound : entry.mapped()) core_.effects.sound_fade(sound, /*step=*/-1, /*gain=*/0);
}

void FireSounds::forget(std::int64_t furnace, SoundHandle sound) {
  const auto entry = playing_.find(furnace);
  // The fire may have been faded since the timer was set.
  if (entry == playing_.end()) return;
  std::erase(entry->second, sound);
  if (entry->second.empty()) playing_.erase(entry);
}

}  // namespace keldra::default_
