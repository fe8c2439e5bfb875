#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

/// One command of a link, the text between two semicolons: split at every single blank into words, each trimmed, so
/// that two blanks in a row give an empty word. The first word, in lower case, is the keyword.
class DeeplinkCommand {
public:
    /// The most tokens that one command gives.
    static constexpr int kMostTokens = 1000;

    explicit DeeplinkCommand(std::string_view text);

    /// Trimmed.
    const std::string& text() const { return trimmedText; }
    std::string keyword() const;
    /// Trimmed; empty when it is missing.
    std::string word(std::size_t index) const;
    /// The second word, as a number to give: 0 when it is missing; none, with a warning, when it is no whole number
    /// or below 0, since a link never takes anything away.
    std::optional<int> grantAmount() const;
    /// The third word: 1 when it is missing, 0 when it is no number; none, with a warning, below 0 or above
    /// `kMostTokens`.
    std::optional<int> tokenCount() const;
    /// The second word in upper case, when `isKnown` knows it; none, with a warning, otherwise.
    std::optional<std::string> knownId(bool (*isKnown)(const std::string& id)) const;

    /// A scheme, "://" and the rest, without blanks or control characters, so that it goes to the system as one
    /// argument that cannot be read as an option.
    static bool isAddress(std::string_view text);
    /// The words that describe a bundle, which do nothing when it runs.
    static bool isBundleWord(std::string_view keyword);

private:
    std::string trimmedText;
    std::vector<std::string> words;
};

}  // namespace corvane
