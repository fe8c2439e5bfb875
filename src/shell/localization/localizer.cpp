#include "shell/localization/localizer.h"

#include <ranges>

#include "engine/core/text.h"
#include "engine/data/resources.h"
#include "state/debug.h"

namespace corvane {
namespace {

StringMap<std::string> readTable(const TextAsset& file) {
    StringMap<std::string> texts;
    const std::vector<std::string> lines = split(file.text, '\n');
    // The first line is a header.
    for (const std::string& line : lines | std::views::drop(1)) {
        const std::vector<std::string> fields = split(line, ';');
        if (fields.size() >= 2 && !texts.emplace(fields[0], replaceAll(fields[1], "\r", "")).second) {
            Debug::LogErrorFormat("The text {0} occurs twice in {1}", fields[0], file.path());
        }
    }
    return texts;
}

}  // namespace

void Localizer::onCreate() {
    if (!claimInstance()) return;
    // TODO(shell): loadStrings with the player's language, and the "setLang" command.
    localizedTexts = readTable(*Resources::load<TextAsset>("Localization/en"));
}

std::string Localizer::getLocalizedText(std::string_view id) const {
    const auto found = localizedTexts.find(id);
    return found == localizedTexts.end() ? std::string(LOCALIZATION_NOTFOUND).append(id) : found->second;
}

}  // namespace corvane
