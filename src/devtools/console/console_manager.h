#pragma once

#include "state/persistent.h"

namespace corvane {

/// The game's own developer commands, and the cheats that the hero and his gear read.
// TODO(devtools): the commands that set the cheats, and the rest of the console's commands.
class ConsoleManager : public Persistent<ConsoleManager> {
public:
    /// 0 for a text that is not a whole number.
    static int getIntFromArgs(std::string_view text);

    /// Read when a hero starts.
    bool godMode = false;
    bool cooldownCheat = false;
    bool reloadCheat = false;
    /// From 0 up, the damage of every weapon that the hero equips.
    int playerWeaponDamage = -1;

private:
    void onCreate() override;
    void registerConsoleCommands();
};

}  // namespace corvane
