#pragma once

#include "app/command_line.h"

// The two ways to run the game. Both throw, with a message for the player, when the run cannot start or has failed.

namespace corvane {

/// Keeps to the frame cap until the game quits, its window is closed or the program is asked to end.
void playInRealTime(const CommandLine& line);

/// Plays the script on simulated time, as fast as the machine goes.
void playScript(CommandLine line);

}  // namespace corvane
