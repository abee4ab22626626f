#pragma once

#include "engine/player_view.h"

namespace keldra::snowdrift {

enum class Precipitation { none, rain, snow };

struct Climate {
  double heat = 0;
  double humidity = 0;
  /// From -1 to 1, changing with time; the lower, the likelier precipitation is.
  double prec = 0;
};

Precipitation precipitation_in(const Climate& climate);

/// A bluish grey that is dark at night.
Sky overcast_sky(double timeofday);
Sky clear_sky();

}  // namespace keldra::snowdrift
