#pragma once

namespace keldra::app {

/// From now on Ctrl-C, a hang-up and a request to terminate end the input instead of the process,
/// and a closed output ends nothing, so that the world is always saved.
void catch_interrupts();

bool is_interrupted();

}  // namespace keldra::app
