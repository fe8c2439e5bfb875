#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/sheet/contact_sheet.h"
#include "engine/scene/engine.h"

namespace corvane {

/// What the program was asked to do. docs/play-scripts.md describes the options.
struct CommandLine {
    EngineOptions engine;
    std::string firstScene = "Loading";
    std::string remoteFile;
    std::string scriptFile;
    std::string statsFile;
    std::string typesFile;
    bool checkContent = false;
    /// A sound's resource path and the file to write.
    std::vector<std::string> wav;
    SheetOptions sheet;

    /// Set when there is nothing to run: the help or a complaint has been printed.
    std::optional<int> exitCode;
};

CommandLine parseCommandLine(int argc, const char* const* argv);

}  // namespace corvane
