#pragma once

#include <optional>
#include <string>

#include "engine/appearance.h"
#include "engine/node.h"
#include "engine/object.h"

namespace keldra {

struct SoundParams {
  /// Without a position or an object, the sound is heard everywhere alike.
  std::optional<Vector> pos{};
  WorldObject object{};
  std::string to_player{};
  std::string exclude_player{};
  /// Multiplies the entry's own gain.
  double gain = 1;
  double pitch = 1;
  double max_hear_distance = 32;
  bool loop = false;
};

using SoundHandle = int;

struct Particle {
  Vector pos{};
  Vector velocity{};
  Vector acceleration{};
  double expirationtime = 1;
  double size = 1;
  bool collisiondetection = false;
  bool collision_removal = false;
  bool vertical = false;
  std::string texture{};
  int glow = 0;
  /// Shown to everyone when not given.
  Field<std::string> playername{};

  KELDRA_RECORD(pos, velocity, acceleration, expirationtime, size, collisiondetection, collision_removal, vertical,
                texture, glow, playername)
};

struct ParticleSpawner {
  int amount = 1;
  double time = 1;
  Vector minpos{};
  Vector maxpos{};
  Vector minvel{};
  Vector maxvel{};
  Vector minacc{};
  Vector maxacc{};
  double minexptime = 1;
  double maxexptime = 1;
  double minsize = 1;
  double maxsize = 1;
  bool collisiondetection = false;
  Field<std::string> texture{};
  /// The particles show bits of this node.
  Field<Node> node{};

  KELDRA_RECORD(amount, time, minpos, maxpos, minvel, maxvel, minacc, maxacc, minexptime, maxexptime, minsize, maxsize,
                collisiondetection, texture, node)
};

/// Sounds and particles.
class Effects : public Interface {
 public:
  /// Plays a sound that is not kept.
  virtual void sound_play(const SoundEntry& sound, const SoundParams& params) = 0;
  /// Plays a sound that can be stopped or faded.
  virtual SoundHandle sound_play_kept(const SoundEntry& sound, const SoundParams& params) = 0;
  virtual void sound_stop(SoundHandle handle) = 0;
  virtual void sound_fade(SoundHandle handle, double step, double gain) = 0;

  virtual void add_particle(const Particle& particle) = 0;
  virtual void add_particlespawner(const ParticleSpawner& spawner) = 0;
};

}  // namespace keldra
