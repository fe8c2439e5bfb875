#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace corvane {

class ScriptRun;
class Words;

/// What one line does. It runs the frames it needs, and throws when it fails.
using ScriptAction = std::function<void(ScriptRun&)>;

/// Each kind of step, by its first word: a function that reads the rest of the line.
using StepReaders = std::map<std::string, ScriptAction (*)(Words&)>;
void addEngineSteps(StepReaders& readers);
void addGameSteps(StepReaders& readers);

/// A play script, read in full before anything runs. docs/play-scripts.md describes the language.
struct Script {
    struct Line {
        /// "file:line: text".
        std::string place;
        ScriptAction action;
    };

    /// Throws std::runtime_error, naming the line, when the script does not parse.
    static Script read(const std::filesystem::path& file);

    std::vector<Line> lines;
    std::vector<std::string> allowedErrors;
    std::vector<std::string> contentFolders;
    std::string firstScene;
};

}  // namespace corvane
