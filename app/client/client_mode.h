#pragma once

#include "app/console/line_reader.h"
#include "app/program.h"

namespace keldra::app {

/// `keldra client`: the client's scripting environment. Fails only when it cannot start.
void run_client(Program& program, LineReader& lines);

}  // namespace keldra::app
