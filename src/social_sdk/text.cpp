/*
 * Small parsers for numbers, words and dotted versions. Those that take a view by reference
 * consume it from the front, so repeated calls walk through the text.
 */
#include "social_sdk/text.h"

#include <algorithm>
#include <charconv>

namespace social_sdk {
namespace {

// For blank or empty text the search gives npos, which the minimum turns into removing everything.
void skipBlanks(std::string_view& text) { text.remove_prefix(std::min(text.find_first_not_of(' '), text.size())); }

int64_t takeVersionPart(std::string_view& version) {
    // Stays 0 when the part is empty or does not start with a number, since from_chars then leaves
    // it alone.
    int64_t part = 0;
    std::from_chars(version.data(), version.data() + version.size(), part);
    const size_t dot = version.find('.');
    version.remove_prefix(dot == std::string_view::npos ? version.size() : dot + 1);
    return part;
}

}  // namespace

std::optional<int64_t> parseNumber(std::string_view text) {
    int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

std::string lowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::string takeWord(std::string_view& text) {
    skipBlanks(text);
    std::string word(text.substr(0, text.find(' ')));
    text.remove_prefix(word.size());
    skipBlanks(text);
    return word;
}

bool isOlderVersion(std::string_view version, std::string_view than) {
    // A version that has run out gives zeros: "1.0" against "1" compares 1 with 1, then 0 with 0.
    while (!version.empty() || !than.empty()) {
        const int64_t ours = takeVersionPart(version);
        const int64_t theirs = takeVersionPart(than);
        if (ours != theirs) return ours < theirs;
    }
    return false;
}

}  // namespace social_sdk
