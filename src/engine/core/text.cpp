/*
 * Parses, formats, splits and maps text. Code that works on characters eats a view from the front
 * through `takeCharacter`, which decides what a broken byte means, and writes through
 * `appendCharacter`. The number parsers share `parseNumber`, and `replaceAll` is a `split`
 * followed by a `join`.
 */
#include "engine/core/text.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace corvane {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Removes the first character of a non-empty text and returns it; nothing if it was a stray byte.
std::optional<char32_t> takeCharacter(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const auto bytes =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
    // A stray byte is dropped alone, so loops over a text always advance and pick up again at the
    // next valid character.
    text.remove_prefix(bytes > 0 ? bytes : 1);
    return bytes > 0 ? std::optional<char32_t>(character) : std::nullopt;
}

std::string_view skipCharacters(std::string_view text, int count) {
    for (; count > 0 && !text.empty(); --count) takeCharacter(text);
    return text;
}

// One forward pass: `last` moves past each character that is not blank, so inner blanks stay and "
// a b " gives "a b". If all is blank, both pointers stay null and the view is empty. The result
// points into the caller's text.
std::string_view trimmed(std::string_view text) {
    const char *first = nullptr, *last = nullptr;
    while (!text.empty()) {
        const char* start = text.data();
        if (isWhiteSpace(takeCharacter(text).value_or(kReplacementCharacter))) continue;
        if (!first) first = start;
        last = text.data();
    }
    return {first, last};
}

template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    text = trimmed(text);
    // `from_chars` refuses a leading plus, so one is removed. "+-5" keeps its plus and therefore
    // fails, rather than reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    if (text.empty()) return {};

    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so "12px" is caught by the end
    // check. The finite check is needed because `from_chars` accepts "inf" and "nan".
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return {};
    return value;
}

template <std::floating_point Number>
std::string shortestText(Number value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Negative zero also equals 0, so it prints without its sign.
    return value == 0 ? "0" : fmt::to_string(value);
}

std::string mapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string result;
    // Only a first estimate: a mapped character can take more or fewer bytes than the one it
    // replaces.
    result.reserve(text.size());
    while (!text.empty()) appendCharacter(result, map(takeCharacter(text).value_or(kReplacementCharacter)));
    return result;
}

// Relies on utf8proc numbering related categories consecutively, so both ends of the range are
// included.
bool inCategories(char32_t character, utf8proc_category_t first, utf8proc_category_t last) {
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    return category >= first && category <= last;
}

// Width counts characters, not bytes: "é" padded to 3 gets two fillers. A text already wide enough
// gets none and is not cut.
std::string padding(std::string_view text, int width, char filler) {
    const int used = length(text);
    return std::string(width > used ? width - used : 0, filler);
}

}  // namespace

std::optional<int> parseInt(std::string_view text) { return parseNumber<int>(text); }
std::optional<std::int64_t> parseInt64(std::string_view text) { return parseNumber<std::int64_t>(text); }
std::optional<float> parseFloat(std::string_view text) { return parseNumber<float>(text); }
std::optional<double> parseDouble(std::string_view text) { return parseNumber<double>(text); }

std::optional<float> parseGroupedFloat(std::string_view text) {
    const std::size_t firstDigit = text.find_first_of("0123456789");
    // Commas are removed only before this point, so one in the fraction or exponent makes the
    // parse fail. "1,000.5" splits into "1,000" and ".5" and is parsed as "1000.5".
    const std::size_t wholeEnd = std::min(text.find_first_of(".eE"), text.size());
    // Refuses a comma ahead of the first digit, as in ",5", and also one in a text without digits.
    if (text.find(',') < firstDigit) return {};
    return parseFloat(replaceAll(text.substr(0, wholeEnd), ",", "") + std::string(text.substr(wholeEnd)));
}

std::optional<bool> parseBool(std::string_view text) {
    const std::string word = toLower(trimmed(text));
    if (word != "true" && word != "false") return {};
    return word == "true";
}

std::string toText(float value) { return shortestText(value); }
std::string toText(double value) { return shortestText(value); }

std::vector<std::string> split(std::string_view text, char separator) {
    return split(text, std::string_view(&separator, 1));
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> items;
    // An empty separator would be found at position 0 forever, so it skips the loop and the whole
    // text becomes the single item.
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        items.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // What follows the last separator is an item even when empty: "a," gives "a" and "".
    items.emplace_back(text);
    return items;
}

std::string trim(std::string_view text) { return std::string(trimmed(text)); }

bool isBlank(std::string_view text) { return trimmed(text).empty(); }

// Inserted text is not searched again, and matches do not overlap: replacing "aa" with "b" in
// "aaa" gives "ba". An empty `from` changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return join(split(text, from), to);
}

bool isValidUtf8(std::string_view text) {
    while (!text.empty()) {
        // A real U+FFFD in the text passes, since only a failed decoding returns nothing.
        if (!takeCharacter(text)) return false;
    }
    return true;
}

std::u32string toCharacters(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text).value_or(kReplacementCharacter);
    return characters;
}

std::string fromCharacters(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) appendCharacter(text, character);
    return text;
}

void appendCharacter(std::string& text, char32_t character) {
    const auto code = static_cast<utf8proc_int32_t>(character);
    utf8proc_uint8_t bytes[4];
    // Surrogates and values above 0x10FFFF have no valid encoding and become the replacement
    // character. Four bytes hold the longest encoding.
    const auto count = utf8proc_encode_char(utf8proc_codepoint_valid(code) ? code : kReplacementCharacter, bytes);
    text.append(reinterpret_cast<const char*>(bytes), count);
}

int length(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) takeCharacter(text);
    return count;
}

// The second skip finds what lies beyond the wanted part, and its byte size is cut off the end:
// "héllo" from 1 for 2 leaves "éllo", then drops "lo" to give "él". A negative start counts as 0
// and a negative count gives an empty text.
std::string substring(std::string_view text, int start, int count) {
    text = skipCharacters(text, start);
    text.remove_suffix(skipCharacters(text, count).size());
    return std::string(text);
}

std::string padLeft(std::string_view text, int width, char filler) { return padding(text, width, filler).append(text); }

std::string padRight(std::string_view text, int width, char filler) {
    return std::string(text) + padding(text, width, filler);
}

std::string toUpper(std::string_view text) { return mapCharacters(text, utf8proc_toupper); }
std::string toLower(std::string_view text) { return mapCharacters(text, utf8proc_tolower); }

// Stray bytes all map to U+FFFD, so two different ones compare equal.
bool equalsIgnoringCase(std::string_view a, std::string_view b) { return toUpper(a) == toUpper(b); }

bool isLetter(char32_t character) { return inCategories(character, UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_LO); }
bool isDigit(char32_t character) { return inCategories(character, UTF8PROC_CATEGORY_ND, UTF8PROC_CATEGORY_ND); }

bool isWhiteSpace(char32_t character) {
    constexpr char32_t kNextLine = 0x85;
    // Unicode classes tab to carriage return and the next-line character as controls, so the
    // separator categories alone would miss them.
    return (character >= '\t' && character <= '\r') || character == kNextLine ||
           inCategories(character, UTF8PROC_CATEGORY_ZS, UTF8PROC_CATEGORY_ZP);
}

}  // namespace corvane
