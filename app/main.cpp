/*
 * Hands the arguments after the program's name to `run_program` and returns its result as the exit
 * status.
 */
#include "app/program.h"

int main(int argc, char** argv) { return keldra::app::run_program({argv + 1, argv + argc}); }
