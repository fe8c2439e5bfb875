/*
 * Picks the one job a command line asks for, runs it and turns the outcome into an exit code. The
 * choices are tried in order: content check, contact sheet, sound, script, then play in real time,
 * so when several are given only the first runs. Failure arrives either as a false result or as an
 * exception, which is printed.
 */
#include "app/launch.h"

#include <fmt/format.h>

#include <cstdlib>

#include "app/all_types.h"
#include "app/play.h"
#include "engine/audio/audio.h"
#include "engine/core/text.h"
#include "engine/scene/content_check.h"
#include "shell/localization/language_check.h"

namespace corvane {
namespace {

/// Tools read the content and leave the player's data alone.
EngineOptions forTool(EngineOptions options) {
    options.dataFolder.clear();
    options.headless = true;
    return options;
}

bool reportContent(const CommandLine& line) {
    // Stays alive until the function returns, so both checks run while an engine exists.
    const Engine engine(forTool(line.engine));
    ContentReport report = checkContent();
    for (std::string& error : checkLanguageFiles()) report.errors.push_back(std::move(error));
    if (!report.unusedTypes.empty()) fmt::print("Used by no content: {}\n", join(report.unusedTypes, ", "));
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    fmt::print("Checked {} resources: {} errors\n", report.resourceCount, report.errors.size());
    return report.errors.empty();
}

void writeSound(const CommandLine& line) {
    const Engine engine(forTool(line.engine));
    Audio::writeWav(line.wav[0], line.wav[1]);
}

/// False when a tool has reported errors.
bool run(const CommandLine& line) {
    if (line.checkContent) return reportContent(line);
    if (!line.sheet.file.empty()) return writeContactSheet(line.sheet, forTool(line.engine));

    // Only an exception makes these branches fail, since reaching the end counts as success.
    if (!line.wav.empty()) {
        writeSound(line);
    } else if (!line.scriptFile.empty()) {
        playScript(line);
    } else {
        playInRealTime(line);
    }
    return true;
}

}  // namespace

int launch(const CommandLine& line) {
    if (line.exitCode) return *line.exitCode;
    try {
        registerAllTypes();
        return run(line) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace corvane
