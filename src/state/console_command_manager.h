#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"

namespace corvane {

/// The developer commands, by name in any letter case. A command whose owner is gone counts as not registered.
///
///     ConsoleCommandManager::RegisterConsoleCommand("addCoins", {this, &Cheats::addCoins}, "Adds coins");
class ConsoleCommandManager {
public:
    /// Gets the text after the command's name; a function that has no use for it may take no argument.
    using Action = Callback<const std::string&>;

    /// Replaces any command of the same name.
    static void RegisterConsoleCommand(std::string_view functionName, Action action, std::string_view comment = {});
    static void UnregisterConsoleCommand(std::string_view functionName);
    static bool IsConsoleCommandRegistered(std::string_view functionName);

    /// Runs one typed line. An unknown command logs a warning and gives false.
    static bool CallConsoleCommand(std::string_view consoleInput);

    /// One line for each command, in the order of registration. "Help" logs this.
    static std::string ListCommands();
};

}  // namespace corvane
