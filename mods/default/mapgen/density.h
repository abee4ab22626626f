#pragma once

#include "engine/mapgen_defs.h"

namespace keldra::default_ {

/// The noise of a decoration's density, with the same spread on every axis.
struct Density {
  double offset = 0;
  double scale = 0;
  double spread = 0;
  int seed = 0;
  int octaves = 3;
  double persist = 0.6;
  const char* flags = "";

  NoiseParams noise() const {
    return {.offset = offset,
            .scale = scale,
            .spread = Vector::all(spread),
            .seed = seed,
            .octaves = octaves,
            .persist = persist,
            .flags = flags};
  }
};

}  // namespace keldra::default_
