#pragma once

#include "engine/vector.h"

namespace keldra::spawn {

/// A square spiral on a level grid, whose edges are 1, 1, 2, 2, 3, 3, ... steps long.
class Spiral {
 public:
  Spiral(Vector start, double step) : point_(start), step_{.z = step} {}

  Vector point() const { return point_; }

  void advance() {
    if (steps_on_edge_ == turns_ / 2 + 1) {
      steps_on_edge_ = 0;
      ++turns_;
      step_ = {-step_.z, 0, step_.x};
    }
    point_ += step_;
    ++steps_on_edge_;
  }

 private:
  Vector point_;
  Vector step_;
  int steps_on_edge_ = 0;
  int turns_ = 0;
};

}  // namespace keldra::spawn
