#pragma once

#include <optional>
#include <string_view>

namespace corvane {

/// Reads the exact argument of a developer command, and tells the log when it cannot be used, so that the command can
/// end with nothing changed.
class ConsoleArguments {
public:
    /// A whole decimal number, blanks around it allowed.
    static std::optional<int> integer(std::string_view command, std::string_view text);
    /// Logs that the command wants something else.
    static void refuse(std::string_view command, std::string_view text, std::string_view wanted);
};

}  // namespace corvane
