/*
 * Links the log console to the developer commands in both directions. A changed console variable
 * is run as a command line, while two commands and a touch gesture show or hide the console. The
 * checks for a development build sit in the listener's registration and in the removal of the
 * console object, not in the gesture.
 */
#include "devtools/console/console_bridges.h"

#include "devtools/console/console_variable.h"
#include "devtools/console/log_console.h"
#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "state/console_command_manager.h"
#include "state/debug.h"

namespace corvane {
namespace {

/// One more than three, so that a pinch or a three-finger swipe never opens it.
constexpr int kFingersToOpen = 4;

}  // namespace

void ExternalConsoleCommands::describe(Type<ExternalConsoleCommands>&) {}

void ExternalConsoleCommands::onStart() {
    // In other builds no listener is added, so a change of the variable runs nothing.
    if (Debug::isDebugBuild())
        Variables::ConsoleCommand().valueChanged().add(this, &ExternalConsoleCommands::runCommand);
}

void ExternalConsoleCommands::runCommand(const std::string& line) { ConsoleCommandManager::CallConsoleCommand(line); }

void ExternalConsoleInit::describe(Type<ExternalConsoleInit>& type) { DESCRIBE_FIELDS(type, externalConsole); }

void ExternalConsoleInit::onCreate() {
    if (!Debug::isDebugBuild() && externalConsole) destroy(externalConsole);
}

void ExternalConsoleManager::describe(Type<ExternalConsoleManager>&) {}

void ExternalConsoleManager::onStart() {
    ConsoleCommandManager::RegisterConsoleCommand("enableConsole", {this, &LogConsole::Show}, "Shows the log console");
    ConsoleCommandManager::RegisterConsoleCommand("disableConsole", {this, &LogConsole::Hide}, "Hides the log console");
}

/// A finger that was already down holds the gesture back.
void ExternalConsoleManager::onUpdate() {
    const std::span<const Touch> touches = Input::touches();
    // Needed for more than the gesture's size: the test below is true for an empty list, so
    // without this the console would be shown in each frame without touches.
    if (std::ssize(touches) < kFingersToOpen) return;
    if (std::ranges::all_of(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Began; })) {
        LogConsole::Show();
    }
}

}  // namespace corvane
