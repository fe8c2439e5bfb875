#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

/// One command of a link, the text between two semicolons: split at every single blank into words, each trimmed, so
/// that two blanks in a row give an empty word. The first word, in lower case, is the keyword.
class DeeplinkCommand {
public:
    /// The most tokens that one goods item of a bundle holds, one entry for each.
    static constexpr int kMostTokens = 1000;

    explicit DeeplinkCommand(std::string_view text);

    /// Trimmed.
    const std::string& text() const { return trimmedText; }
    std::string keyword() const;
    /// Trimmed; empty when it is missing.
    std::string word(std::size_t index) const;
    /// The keyword included; an empty word between two blanks counts.
    std::size_t wordCount() const { return words.size(); }
    /// The second word as a whole number; 0 when it is missing or no whole number.
    int amount() const;
    /// The third word: 1 when it is missing, 0 when it is no whole number.
    int tokenCount() const;

    /// A scheme, "://" and the rest, without blanks or control characters, so that it goes to the system as one
    /// argument that cannot be read as an option.
    static bool isAddress(std::string_view text);

private:
    std::string trimmedText;
    std::vector<std::string> words;
};

}  // namespace corvane
