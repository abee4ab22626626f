#pragma once

#include <deque>
#include <variant>

#include "engine/effects.h"

namespace keldra::headless {

struct PlayedSound {
  std::string name{};
  double gain = 1;
  std::optional<Vector> pos{};
};

/// Sounds and particles as records: the newest of each, since they were last taken.
class EffectLog final : public Effects {
 public:
  using Particles = std::deque<std::variant<Particle, ParticleSpawner>>;

  std::deque<PlayedSound> take_sounds() { return std::exchange(sounds_, {}); }
  Particles take_particles() { return std::exchange(particles_, {}); }

  void sound_play(const SoundEntry& sound, const SoundParams& params) override;
  SoundHandle sound_play_kept(const SoundEntry& sound, const SoundParams& params) override;
  // Nothing is heard, so nothing has to stop.
  void sound_stop(SoundHandle /*handle*/) override {}
  void sound_fade(SoundHandle /*handle*/, double /*step*/, double /*gain*/) override {}

  void add_particle(const Particle& particle) override;
  void add_particlespawner(const ParticleSpawner& spawner) override;

 private:
  std::deque<PlayedSound> sounds_;
  Particles particles_;
  SoundHandle last_handle_ = 0;
};

}  // namespace keldra::headless
