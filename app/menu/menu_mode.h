#pragma once

#include "app/console/line_reader.h"
#include "app/program.h"

namespace keldra::app {

/// `keldra menu`: the main menu, and then the world that it starts. Fails only when the menu cannot start.
void run_menu(Program& program, LineReader& lines);

}  // namespace keldra::app
