/*
 * Checks that the zoom set on use is taken away by a periodic look at the main list, due between
 * 4.5 and 4.8 seconds, and that the creative privilege grants a wider one.
 */
#include <gmock/gmock.h>

#include "tests/support/scenario.h"

namespace keldra {
namespace {

TEST(Binoculars, TheZoomFollowsTheMainList) {
  Scenario game;
  game.play(R"(
    hold binoculars:binoculars
    use
    player properties zoom_fov
    = 10
    transfer main:1 craft:1
    step 4.5
    player properties zoom_fov
    = 10
    step 0.3
    player properties zoom_fov
    = 0
    /grantme creative
    step 4.8
    player properties zoom_fov
    = 15
  )");
}

}  // namespace
}  // namespace keldra
