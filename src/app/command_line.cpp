/*
 * Turns the program's arguments into a CommandLine, engine options included. parseCommandLine sets
 * the defaults, ties each option to the field it fills and then parses, so a field whose option is
 * absent keeps its default. Values that need more than a plain conversion go through readSize or
 * the function for the sheet. Requests for help and bad arguments do not leave as exceptions but
 * come back as an exit code.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>

#include "engine/core/text.h"
#include "engine/data/data_folder.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

/// The nearest content/ beside or above the program, so that it runs from any working directory.
fs::path defaultContentFolder() {
    std::error_code error;
    // From /opt/game/bin/corvane this tries /opt/game/bin, /opt/game, /opt and at last the root,
    // which has no relative path and ends the loop. If the program's own path cannot be read, the
    // loop is skipped and the working directory's content is used.
    for (fs::path folder = fs::canonical("/proc/self/exe", error); folder.has_relative_path();) {
        folder = folder.parent_path();
        // Asks for the Scenes folder inside, so that an unrelated folder called content is passed
        // over.
        if (fs::is_directory(folder / "content/Scenes", error)) return folder / "content";
    }
    return "content";
}

void readSize(const std::string& text, EngineOptions& options) {
    const std::vector<std::string> sides = split(text, 'x');
    const auto side = [&](std::size_t index) {
        // The count is checked first, so neither index can run past the end. "1280" and
        // "1280x720x2" fail here, and "1280x32" fails the range below because 32 is less than 64.
        const std::optional<int> pixels = sides.size() == 2 ? parseInt(sides[index]) : std::nullopt;
        if (pixels && *pixels >= kSmallestSide && *pixels <= kLargestSide) return *pixels;
        throw CLI::ValidationError("--size", "expected a size such as 1280x720, found '" + text + "'");
    };
    options.width = side(0);
    options.height = side(1);
}

void addSheetOptions(CLI::App& app, SheetOptions& sheet) {
    // Defaults apply to options added afterwards on the same app. This is why the sheet's options
    // are added last: any option after them would join their group and gather repeated values.
    app.option_defaults()->take_all()->group("Contact sheet");
    const auto setSubjects = [&sheet](const std::vector<std::string>& words) {
        // The first word is the picture and the rest are its subjects: "--sheet out.png A B" draws
        // A and B into out.png. At least two words are required, so there is a first one and a
        // subject.
        sheet.file = words.front();
        sheet.paths.assign(words.begin() + 1, words.end());
    };
    app.add_option_function<std::vector<std::string>>("--sheet", setSubjects,
                                                      "Draw models, templates or scenes into a PNG")
        ->expected(2, CLI::detail::expected_max_vector_size)
        ->type_name("FILE PATH...");
    app.add_option("--view", sheet.views, "quarter, front, side, back, top, game or PITCH,YAW");
    app.add_option("--clip", sheet.clips, "Clips or animator states to show");
    app.add_option("--times", sheet.times, "The moments to show, in seconds");
    app.add_option("--ground", sheet.ground, "The colour of the ground");
    app.add_option("--span", sheet.span, "Half the height of the view, to compare sizes");
    app.add_option("--cell", sheet.cellSize, "The size of each picture");
    app.add_option("--columns", sheet.columns, "Pictures in a row");
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    EngineOptions& engine = line.engine;
    engine.headless = false;
    engine.dataFolder = DataFolder::defaultPath();
    std::string contentFolder = defaultContentFolder();
    std::vector<std::string> extraContent;

    CLI::App app("Space Corvane", "corvane");
    // An option given twice takes its last value, so "--seed 1 --seed 2" means 2. Options that
    // gather values ask for take_all themselves.
    app.option_defaults()->take_last();
    app.add_option("--data-dir", engine.dataFolder, "Folder of saves and logs")->type_name("DIR");
    app.add_option("--content", contentFolder, "Another content folder")->type_name("DIR");
    app.add_option("--extra-content", extraContent, "Content laid over it")->type_name("DIR")->take_all();
    app.add_option("--remote", line.remoteFile, "What remote configuration serves")->check(CLI::ExistingFile);
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { readSize(text, engine); }, "Window size")
        ->type_name("WxH");
    app.add_flag("--dev", engine.development, "Behave as a development build");
    app.add_option("--scene", line.firstScene, "The scene to begin with")->type_name("NAME");
    app.add_option("--script", line.scriptFile, "Run a play script on simulated time")->type_name("FILE");
    app.add_flag("--headless", engine.headless, "No window and no sound device");
    app.add_option("--seed", engine.seed, "First seed of the random numbers");
    app.add_option("--clock", engine.clock, "Wall clock at launch")->type_name("UNIXTIME");
    app.add_option("--stats", line.statsFile, "Write the run's figures at exit, as JSON")->type_name("FILE");
    app.add_option("--types", line.typesFile, "Write at exit which types that content can name have started")
        ->type_name("FILE");
    app.add_flag("--check-content", line.checkContent, "Load and check every content file");
    app.add_option("--wav", line.wav, "Write a sound to a WAV file")->expected(2)->take_all()->type_name("SOUND FILE");
    addSheetOptions(app, line.sheet);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 prints the help or the message here and returns 0 for help. Its various error
        // codes all become EXIT_FAILURE.
        line.exitCode = app.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    // Joined only after parsing, when both are final. "--content A --extra-content B
    // --extra-content C" gives A, B, C, with the main folder first.
    engine.contentFolders = {contentFolder};
    engine.contentFolders.insert(engine.contentFolders.end(), extraContent.begin(), extraContent.end());
    return line;
}

}  // namespace corvane
