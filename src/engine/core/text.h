#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8, and nothing here depends on the player's locale.

namespace corvane {

/// The whole text must be the number, apart from blanks around it and a sign. Out-of-range values give nothing.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
/// Also takes exponents. Only finite numbers are accepted.
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);
/// A float whose whole part may have commas between its digits: "1,000.5", but also "1,5", which is fifteen.
std::optional<float> parseGroupedFloat(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> parseBool(std::string_view text);

/// The shortest text that reads back as the same number; "NaN", "Infinity" and "-Infinity" for the others.
std::string toText(float value);
std::string toText(double value);
/// Booleans give "True" and "False".
template <std::integral Int>
std::string toText(Int value) {
    if constexpr (std::same_as<Int, bool>) {
        return value ? "True" : "False";
    } else {
        return std::to_string(value);
    }
}

/// Keeps empty items: "a,,b" gives three, and an empty text gives one.
std::vector<std::string> split(std::string_view text, char separator);
std::vector<std::string> split(std::string_view text, std::string_view separator);

/// Joins texts, or anything that `toText` takes.
template <typename Items = std::vector<std::string>>
std::string join(const Items& items, std::string_view separator) {
    std::string result;
    bool first = true;
    for (const auto& item : items) {
        if (!first) result += separator;
        first = false;
        if constexpr (std::convertible_to<decltype(item), std::string_view>) {
            result += item;
        } else {
            result += toText(item);
        }
    }
    return result;
}

/// Without white space at either end.
std::string trim(std::string_view text);
/// Empty, or nothing but white space.
bool isBlank(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// The rest works on characters (code points), not bytes. A byte that is not valid UTF-8 counts as one U+FFFD.

bool isValidUtf8(std::string_view text);
std::u32string toCharacters(std::string_view text);
std::string fromCharacters(std::u32string_view characters);
void appendCharacter(std::string& text, char32_t character);

int length(std::string_view text);
/// Up to `count` characters from `start`; whatever lies outside the text is left out.
std::string substring(std::string_view text, int start, int count = INT32_MAX);
/// Fills with `filler` up to `width` characters.
std::string padLeft(std::string_view text, int width, char filler = ' ');
std::string padRight(std::string_view text, int width, char filler = ' ');

std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

bool isLetter(char32_t character);
bool isDigit(char32_t character);
inline bool isLetterOrDigit(char32_t character) { return isLetter(character) || isDigit(character); }
bool isWhiteSpace(char32_t character);

}  // namespace corvane
