#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

/// Runs each new value of the log console's variable "ConsoleCommand" as a developer command line. It is the only way
/// in which a typed line reaches the commands, and only in development builds.
class ExternalConsoleCommands : public Component {
public:
    static void describe(Type<ExternalConsoleCommands>& type);

private:
    void onStart() override;
    void runCommand(const std::string& line);
};

/// Takes the log console away in other than development builds, so that no one can type a command there.
class ExternalConsoleInit : public Component {
public:
    static void describe(Type<ExternalConsoleInit>& type);

private:
    void onCreate() override;

    Ref<SceneObject> externalConsole;
};

/// Opens the log console when four fingers or more touch down in the same frame, and adds the commands that show and
/// hide it.
class ExternalConsoleManager : public Component {
public:
    static void describe(Type<ExternalConsoleManager>& type);

private:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace corvane
