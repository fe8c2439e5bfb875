#pragma once

#include "app/command_line.h"

namespace corvane {

/// Does what the command line asks for and gives the exit code. What goes wrong is printed, never thrown.
int launch(const CommandLine& line);

}  // namespace corvane
