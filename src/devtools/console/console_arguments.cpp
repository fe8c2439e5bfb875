/*
 * Reads a command's number strictly: text that cannot be parsed is logged through refuse and comes
 * back as an empty optional, which callers can tell from a typed 0.
 */
#include "devtools/console/console_arguments.h"

#include "engine/core/text.h"
#include "state/debug.h"

namespace corvane {

std::optional<int> ConsoleArguments::integer(std::string_view command, std::string_view text) {
    const std::optional<int> value = parseInt(text);
    if (!value) refuse(command, text, "a whole number");
    return value;
}

void ConsoleArguments::refuse(std::string_view command, std::string_view text, std::string_view wanted) {
    // The wanted text must read on from "is not": for addGems and x it gives addGems: "x" is not a
    // whole number, so nothing was changed.
    Debug::LogWarning(formatText("{0}: \"{1}\" is not {2}, so nothing was changed", command, text, wanted));
}

}  // namespace corvane
