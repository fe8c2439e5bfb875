#include "app/script/script_run.h"
#include "app/script/words.h"
#include "backend/backend_operator.h"
#include "services/services.h"
#include "state/console_command_manager.h"

namespace corvane {
namespace {

ScriptAction readConsole(Words& words) {
    const std::string command = words.take("a command");
    const std::string line = words.empty() ? command : command + " " + words.takeRest("arguments");
    return [command, line](ScriptRun& run) {
        if (!ConsoleCommandManager::IsConsoleCommandRegistered(command)) {
            throw std::runtime_error("there is no command '" + command + "' at present");
        }
        ConsoleCommandManager::CallConsoleCommand(line);
        run.frame();
    };
}

ScriptAction readService(Words& words) {
    const std::string name = words.take("a service");
    const std::string command = words.take("a command");
    const std::string arguments = words.empty() ? "" : words.takeRest("arguments");
    // The backend is a library of its own, not one of the services' interfaces.
    if (name == "backend") return [line = command + " " + arguments](ScriptRun&) { operateBackend(line); };
    return [name, command, arguments](ScriptRun&) { Services::steer(name, command, arguments); };
}

}  // namespace

void addGameSteps(StepReaders& readers) { readers.insert({{"console", readConsole}, {"service", readService}}); }

}  // namespace corvane
