/*
 * Parses a script file into a `Script`, line by line. `readLine` handles the steps that shape the
 * script itself and passes the others to the table of readers, whose actions are stored with their
 * place in the file. An `include` calls `readFile` again, so the included lines land exactly where
 * it stands.
 */
#include "app/script/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "app/script/words.h"
#include "engine/core/suggestion.h"
#include "engine/core/text.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class ScriptReader {
public:
    ScriptReader() {
        addEngineSteps(readers);
        addGameSteps(readers);
    }

    void readFile(const fs::path& file) {
        std::ifstream stream(file);
        // On some platforms a directory opens as a stream without complaint, hence the second
        // test.
        if (!stream || fs::is_directory(file)) throw std::invalid_argument("cannot read the script " + file.string());
        // The canonical path makes different spellings of one file compare equal.
        const fs::path identity = fs::canonical(file);
        if (std::ranges::count(openFiles, identity)) throw std::invalid_argument(file.string() + " includes itself");

        // Holds the chain of files now being read. A file leaves it at its end, so including it
        // twice in a row is fine, and only a cycle is refused.
        openFiles.push_back(identity);
        std::string text;
        for (int number = 1; std::getline(stream, text); ++number) {
            if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
            const std::string place = fmt::format("{}:{}: {}", file.string(), number, trim(text));
            try {
                readLine(Words(text), place, file.parent_path());
            } catch (const std::invalid_argument& error) {
                // The change of type matters: the enclosing `readFile` calls catch only
                // `invalid_argument`, so the innermost line is the one named.
                throw std::runtime_error(place + "\n  " + error.what());
            }
        }
        openFiles.pop_back();
    }

    Script script;

private:
    void readLine(Words words, const std::string& place, const fs::path& folder) {
        if (words.empty()) return;
        const std::string step = words.take("a step");
        if (step == "include") {
            // Must be taken before `takeRest`, which would swallow it into the file name. `include
            // a times 3` reads `a` three times; 0 and 1.5 are refused.
            const float times = words.takeSuffix("times").value_or(1);
            if (times < 1 || times != std::floor(times))
                throw std::invalid_argument("expected a whole number of times");
            const fs::path file = (folder / words.takeRest("a file")).lexically_normal();
            for (int time = 0; time < static_cast<int>(times); ++time) readFile(file);
        } else if (step == "content") {
            script.contentFolders.push_back(folder / words.takeRest("a folder"));
        } else if (step == "first-scene") {
            script.firstScene = words.takeRest("a scene");
        } else if (step == "allow-error") {
            script.allowedErrors.push_back(words.takeRest("the error's text"));
        } else if (const auto reader = readers.find(step); reader != readers.end()) {
            script.lines.push_back({place, reader->second(words)});
            // The reader has taken its words by now, so whatever remains is a mistake in the line.
            words.expectEnd();
        } else {
            std::vector<std::string> steps{"include", "content", "first-scene", "allow-error"};
            for (const auto& [name, read] : readers) steps.push_back(name);
            throw std::invalid_argument(unknownName("step", step, steps));
        }
    }

    StepReaders readers;
    std::vector<fs::path> openFiles;
};

}  // namespace

Script Script::read(const fs::path& file) {
    ScriptReader reader;
    reader.readFile(file);
    // A member is not moved implicitly on return, so without `std::move` the script would be
    // copied.
    return std::move(reader.script);
}

}  // namespace corvane
