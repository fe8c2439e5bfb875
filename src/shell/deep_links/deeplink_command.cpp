/*
 * Splits one command of a link into words and reads them with defaults instead of errors:
 * "AddToken laser 3" has the keyword "addtoken", the amount 0 and the token count 3.
 */
#include "shell/deep_links/deeplink_command.h"

#include <algorithm>

#include "engine/core/text.h"

namespace corvane {

// The words are split from trimmedText, which must stay declared before them, as members are
// initialised in declaration order.
DeeplinkCommand::DeeplinkCommand(std::string_view text) : trimmedText(trim(text)), words(split(trimmedText, ' ')) {}

std::string DeeplinkCommand::keyword() const { return toLower(word(0)); }

std::string DeeplinkCommand::word(std::size_t index) const { return index < words.size() ? trim(words[index]) : ""; }

int DeeplinkCommand::amount() const { return parseInt(word(1)).value_or(0); }

/// An empty third word, between two blanks in a row, is a count that does not parse.
int DeeplinkCommand::tokenCount() const { return words.size() < 3 ? 1 : parseInt(word(2)).value_or(0); }

bool DeeplinkCommand::isAddress(std::string_view text) {
    const std::size_t schemeEnd = text.find("://");
    if (schemeEnd == 0 || schemeEnd == std::string_view::npos) return false;
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isSchemeCharacter = [&](char c) {
        return isLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    };
    const std::string_view scheme = text.substr(0, schemeEnd);
    if (!isLetter(scheme.front()) || !std::ranges::all_of(scheme, isSchemeCharacter)) return false;
    return std::ranges::none_of(text, [](char c) {
        // Where char is signed, the bytes of non-ASCII text are negative and would pass for blanks
        // without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7f;
    });
}

}  // namespace corvane
