#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace corvane {

/// Reads the argument of a developer command, and tells the log when it cannot be used, so that the command can end
/// with nothing changed.
class ConsoleArguments {
public:
    static std::optional<int> integer(std::string_view command, std::string_view text);
    static std::optional<float> number(std::string_view command, std::string_view text);
    /// Whole numbers parted by blanks; none when one of them is not a whole number.
    static std::optional<std::vector<int>> integers(std::string_view command, std::string_view text);
    /// Logs that the command wants something else.
    static void refuse(std::string_view command, std::string_view text, std::string_view wanted);
};

}  // namespace corvane
