/*
 * Keeps the developer commands under lower-case names and runs typed lines against them.
 * Registering, removing and looking up all lower the name first, which is what makes letter case
 * irrelevant. The registry lives in the run state and starts with "help", which logs the list.
 */
#include "state/console_command_manager.h"

#include "engine/core/ordered_map.h"
#include "engine/core/run_state.h"
#include "state/debug.h"

namespace corvane {
namespace {

struct ConsoleAction {
    ConsoleCommandManager::Action Function;
    std::string Comment;
};

void logCommands() { Debug::Log(ConsoleCommandManager::ListCommands()); }

struct Registry {
    OrderedMap<std::string, ConsoleAction> ConsoleFunctions{
        {"help", {&logCommands, "Lists all commands available to be called from console"}}};
};

OrderedMap<std::string, ConsoleAction>& commands() { return runState<Registry>().ConsoleFunctions; }

}  // namespace

void ConsoleCommandManager::RegisterConsoleCommand(std::string_view functionName, Action action,
                                                   std::string_view comment) {
    commands().set(toLower(functionName), {std::move(action), std::string(comment)});
}

void ConsoleCommandManager::UnregisterConsoleCommand(std::string_view functionName) {
    commands().erase(toLower(functionName));
}

bool ConsoleCommandManager::IsConsoleCommandRegistered(std::string_view functionName) {
    const ConsoleAction* command = commands().get(toLower(functionName));
    // The entry outlives its owner, so finding it is not enough: the callback itself must still be
    // callable.
    return command && command->Function;
}

bool ConsoleCommandManager::CallConsoleCommand(std::string_view consoleInput) {
    if (consoleInput.empty()) return false;

    // Only a space ends the name. "AddCoins  50" gives the name "addcoins" and the argument "50";
    // with no space the whole line is the name and the argument is empty. A line that starts with
    // a space has an empty name.
    const std::size_t nameEnd = consoleInput.find(' ');
    const std::string name = toLower(consoleInput.substr(0, nameEnd));
    if (!IsConsoleCommandRegistered(name)) {
        Debug::LogWarning(name + " console command was not found");
        return false;
    }
    const std::size_t argumentStart =
        std::min(consoleInput.find_first_not_of(" \t\n\v\f\r", nameEnd), consoleInput.size());
    // The check above guarantees that the name is present and its callback callable.
    commands().at(name).Function(std::string(consoleInput.substr(argumentStart)));
    return true;
}

std::string ConsoleCommandManager::ListCommands() {
    std::vector<std::string> lines;
    for (const auto& [name, command] : commands()) {
        if (command.Function) lines.push_back(formatText("{0} - {1}", name, command.Comment));
    }
    return join(lines, "\n");
}

}  // namespace corvane
