#include "headless/mapgen/noise.h"

#include <stb_perlin.h>

namespace keldra::headless {
namespace {

constexpr int max_octaves = 16;
/// After this distance the library's noise repeats.
constexpr double period = 256;
/// Raw gradient noise seldom leaves the middle half of its range.
constexpr double contrast = 1.7;

/// A coordinate that is small enough for a float.
float wrapped(double coordinate) {
  return std::isfinite(coordinate) ? static_cast<float>(std::fmod(coordinate, period)) : 0;
}

}  // namespace

Noise::Noise(const NoiseParams& params, Seed world)
    : offset_(params.offset), absolute_(params.flags.find("absvalue") != std::string::npos) {
  Random random = world.with(Seed::noises).with(params.seed).random();
  Vector frequency = Vector::all(1).divide(params.spread);
  double amplitude = params.scale;
  for (int octave = 0; octave < std::min(params.octaves, max_octaves); ++octave) {
    const Vector shift = Vector::all(period).apply([&](double most) { return random.between(0, most); });
    octaves_.push_back({frequency, shift, amplitude});
    frequency = frequency * params.lacunarity;
    amplitude *= params.persist;
  }
}

double Noise::at(Vector pos) const {
  double sum = offset_;
  for (const Octave& octave : octaves_) {
    const Vector point = pos.multiply(octave.frequency) + octave.shift;
    const double raw = stb_perlin_noise3(wrapped(point.x), wrapped(point.y), wrapped(point.z), 0, 0, 0);
    const double value = std::clamp(raw * contrast, -1.0, 1.0);
    sum += octave.amplitude * (absolute_ ? std::abs(value) : value);
  }
  return sum;
}

}  // namespace keldra::headless
