#include "devtools/console/console_arguments.h"

#include "devtools/console/console_manager.h"
#include "engine/core/text.h"
#include "state/debug.h"

namespace corvane {

std::optional<int> ConsoleArguments::integer(std::string_view command, std::string_view text) {
    const std::optional<int> value = ConsoleManager::getIntFromArgs(text);
    if (!value) refuse(command, text, "a whole number");
    return value;
}

std::optional<float> ConsoleArguments::number(std::string_view command, std::string_view text) {
    const std::optional<float> value = ConsoleManager::getFloatFromArgs(text);
    if (!value) refuse(command, text, "a number");
    return value;
}

std::optional<std::vector<int>> ConsoleArguments::integers(std::string_view command, std::string_view text) {
    std::vector<int> values;
    for (const std::string& word : split(trim(text), ' ')) {
        if (word.empty()) continue;
        const std::optional<int> value = ConsoleManager::getIntFromArgs(word);
        if (!value) {
            refuse(command, text, "whole numbers parted by blanks");
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

void ConsoleArguments::refuse(std::string_view command, std::string_view text, std::string_view wanted) {
    Debug::LogWarning(formatText("{0}: \"{1}\" is not {2}, so nothing was changed", command, text, wanted));
}

}  // namespace corvane
