/*
 * Keeps sounds and particles in two bounded queues until they are taken.
 */
#include "headless/server/effect_log.h"

namespace keldra::headless {
namespace {

constexpr std::size_t max_records = 1000;

template <class Records, class Record>
void keep(Records& records, Record record) {
  // The oldest record makes room first, so a queue never exceeds 1000.
  if (records.size() == max_records) records.pop_front();
  records.emplace_back(std::move(record));
}

}  // namespace

void EffectLog::sound_play(const SoundEntry& sound, const SoundParams& params) {
  if (sound.name.empty()) return;
  keep(sounds_, PlayedSound{.name = sound.name, .gain = sound.gain.value_or(1) * params.gain, .pos = params.pos});
}

SoundHandle EffectLog::sound_play_kept(const SoundEntry& sound, const SoundParams& params) {
  sound_play(sound, params);
  // A handle is given even when a nameless sound was not recorded; the first is 1.
  return ++last_handle_;
}

void EffectLog::add_particle(const Particle& particle) { keep(particles_, particle); }

void EffectLog::add_particlespawner(const ParticleSpawner& spawner) { keep(particles_, spawner); }

}  // namespace keldra::headless
