#pragma once

#include "state/persistent.h"

namespace corvane {

/// Holds the cheats that the hero and his gear read.
// TODO(devtools): the commands that set them, and the rest of the console's commands.
class ConsoleManager : public Persistent<ConsoleManager> {
public:
    /// Read when a hero starts.
    bool godMode = false;
    bool cooldownCheat = false;
    bool reloadCheat = false;
    /// From 0 up, the damage of every weapon that the hero equips.
    int playerWeaponDamage = -1;
};

}  // namespace corvane
