#pragma once

#include <vector>

#include "app/play/play.h"

namespace keldra::app {

/// Turns a function of the game and the words into the handler of a verb or a query.
struct Handlers {
  Play& play;

  template <class R>
  auto operator()(R (*function)(Play&, Words)) const {
    return [&game = play, function](Words words) { return function(game, words); };
  }
};

/// What the current player does, and the passing of time.
std::vector<Verb> player_verbs(Play& play);
/// Setting a scene, for nobody in particular.
std::vector<Verb> scene_verbs(Play& play);

std::vector<Query> world_queries(Play& play);
std::vector<Query> registry_queries(Play& play);

}  // namespace keldra::app
