/*
 * Fills arguments into the braces of a pattern. `formatList` copies the literal text and hands
 * each field to `formatField`, which picks the argument, has it formatted and pads the result. A
 * decimal number is split into `Digits` and its style is read into a `Picture`, either from a
 * letter such as `N2` or from placeholders such as `#,##0.00`; `layOut` then joins the two. Bad
 * fields and unmatched braces throw `FormatError`.
 */
#include "engine/core/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace corvane {
namespace {

/// Patterns can come from a server, which must not be able to ask for a gigabyte of padding.
constexpr int kMaxWidth = 1000;

/// How to lay out a number's digits.
struct Picture {
    // Views into the style text, which must outlive the picture.
    std::string_view prefix, suffix;
    int minWhole = 1;
    int minDecimals = 0, maxDecimals = 0;
    bool thousands = false;
    bool percent = false;
};

/// A number as decimal digits, so that 64-bit integers stay exact and floats round as they read.
struct Digits {
    bool negative = false;
    std::string whole, decimals;

    template <typename Number>
    explicit Digits(Number number) {
        char buffer[400];  // Holds the longest double without an exponent.
        std::string_view text;
        if constexpr (std::floating_point<Number>) {
            text = {buffer, std::to_chars(buffer, std::end(buffer), number, std::chars_format::fixed).ptr};
        } else {
            text = {buffer, std::to_chars(buffer, std::end(buffer), number).ptr};
        }
        negative = text.starts_with('-');
        // `negative` counts as 0 or 1 here, so the sign is skipped when there is one.
        const auto parts = split(text.substr(negative), '.');
        whole = parts.front();
        if (parts.size() > 1) decimals = parts.back();
    }

    void multiplyByHundred() {
        // Moves the point two places as text, which brings in no floating-point error. 0.5 becomes
        // whole `050` and decimals `0`; `trimZeros` removes the spare zeros later.
        decimals += "00";
        whole += decimals.substr(0, 2);
        decimals.erase(0, 2);
    }

    // Rounds half away from zero, judged by the first dropped digit, and pads with zeros when
    // there are too few decimals. The carry runs leftwards through the decimals into the whole
    // part: 9.99 to one place turns both nines into 0 and then gains a leading 1, giving 10.0.
    void roundTo(std::size_t places) {
        bool carry = decimals.size() > places && decimals[places] >= '5';
        decimals.resize(places, '0');
        for (std::string* part : {&decimals, &whole}) {
            for (auto digit = part->rbegin(); carry && digit != part->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : static_cast<char>(*digit + 1);
            }
        }
        if (carry) whole.insert(0, "1");
    }

    /// Drops the zeros at either end. Zero itself is left with no digits and no sign.
    void trimZeros() {
        // With nothing but zeros the search gives `npos`, and the whole string goes. Below, `npos
        // + 1` wraps to 0 with the same effect.
        whole.erase(0, whole.find_first_not_of('0'));
        decimals.erase(decimals.find_last_not_of('0') + 1);
        // A small negative number that was rounded away shows as `0.00`, not `-0.00`.
        if (whole.empty() && decimals.empty()) negative = false;
    }
};

// The order matters: percent shifts the digits before they are rounded, and zeros are trimmed only
// after rounding, since rounding can create new ones. The picture's minimum counts then put back
// the zeros it requires.
std::string layOut(Digits digits, const Picture& picture) {
    if (picture.percent) digits.multiplyByHundred();
    digits.roundTo(picture.maxDecimals);
    digits.trimZeros();

    std::string whole = padLeft(digits.whole, picture.minWhole, '0');
    if (picture.thousands) {
        // Works from the right, so an insertion never shifts the positions still to come: 1234567
        // gets a comma at 4, then at 1. Stopping above 0 keeps `123` from starting with a comma.
        for (auto position = std::ssize(whole) - 3; position > 0; position -= 3) whole.insert(position, ",");
    }
    const std::string decimals = padRight(digits.decimals, picture.minDecimals, '0');
    return fmt::format("{}{}{}{}{}{}", digits.negative ? "-" : "", picture.prefix, whole, decimals.empty() ? "" : ".",
                       decimals, picture.suffix);
}

// Splits a style into prefix, placeholders and suffix. `$#,##0.0#` gives prefix `$`, thousands, at
// least one whole digit and one to two decimals, so 1234.5 reads `$1,234.5`. A percent sign stays
// in the prefix or suffix and is therefore shown as well.
Picture readPicture(std::string_view style) {
    const auto start = std::min(style.find_first_of("0#."), style.size());
    const auto end = std::min(style.find_first_not_of("0#.,", start), style.size());
    const std::string_view places = style.substr(start, end - start);
    const std::string_view whole = places.substr(0, places.find('.'));
    const std::string_view decimals = places.substr(std::min(whole.size() + 1, places.size()));
    // Digits are required from the first `0` onwards, commas aside. With no `0` the minimum is
    // none, so `#.#` shows 0.5 as `.5`.
    const std::string_view required = whole.substr(std::min(whole.find('0'), whole.size()));
    return {.prefix = style.substr(0, start),
            .suffix = style.substr(end),
            .minWhole = static_cast<int>(std::ssize(required) - std::ranges::count(required, ',')),
            .minDecimals = static_cast<int>(decimals.find_last_of('0') + 1),
            .maxDecimals = static_cast<int>(decimals.size()),
            .thousands = contains(whole, ","),
            .percent = contains(style, "%")};
}

/// A letter with an optional count of digits, such as `N2`.
struct NamedStyle {
    char letter;
    std::optional<int> count;
};

std::optional<NamedStyle> readNamedStyle(std::string_view style) {
    // The letter and at most two digits, which limits the count to 99. Longer styles are read as
    // pictures.
    constexpr std::size_t kLongest = 3;
    if (style.size() > kLongest || !contains("DdFfNnPpXx", style.substr(0, 1))) return {};
    if (style.find_first_not_of("0123456789", 1) != style.npos) return {};
    return NamedStyle{style.front(), parseInt(style.substr(1))};
}

Picture toPicture(NamedStyle style) {
    const int letter = std::toupper(style.letter);
    // At least one digit, so that zero under `D0` does not vanish. `D5` shows -42 as `-00042`, as
    // the sign is not counted.
    if (letter == 'D') return {.minWhole = std::max(1, style.count.value_or(1))};
    const int decimals = style.count.value_or(2);
    return {.suffix = letter == 'P' ? "%" : "",
            .minDecimals = decimals,
            .maxDecimals = decimals,
            .thousands = letter != 'F',
            .percent = letter == 'P'};
}

template <typename Number>
std::string formatHex(Number number, NamedStyle style) {
    if constexpr (std::integral<Number>) {
        // A negative number is written as a minus sign and its magnitude, and here the sign does
        // count towards the width: -10 with `x4` gives `-00a`.
        const std::string digits = fmt::format("{:0{}x}", number, style.count.value_or(1));
        return style.letter == 'X' ? toUpper(digits) : digits;
    } else {
        throw FormatError("Only whole numbers can be shown in hexadecimal");
    }
}

// Text ignores its style; only the width in the field affects it.
std::string formatValue(const std::string& text, std::string_view) { return text; }

template <typename Number>
std::string formatValue(Number number, std::string_view style) {
    // Infinity and NaN have no digits to lay out, so they take the plain form whatever the style.
    if (style.empty() || !std::isfinite(number)) return toText(number);
    const auto named = readNamedStyle(style);
    if (named && std::toupper(named->letter) == 'X') return formatHex(number, *named);
    return layOut(Digits(number), named ? toPicture(*named) : readPicture(style));
}

/// Formats what stands between one pair of braces.
std::string formatField(std::string_view field, std::span<const FormatArgument> arguments) {
    // The colon is found first, so that a comma within the style, as in `{0:#,##0}`, is not taken
    // for the start of a width.
    const auto colon = field.find(':');
    const std::string_view head = field.substr(0, colon);
    const auto comma = head.find(',');
    const auto index = parseInt(head.substr(0, comma));
    const auto width = comma == head.npos ? 0 : parseInt(head.substr(comma + 1));
    // The width is checked before it is negated or used for padding.
    if (!index || *index < 0 || *index >= std::ssize(arguments) || !width || *width < -kMaxWidth ||
        *width > kMaxWidth) {
        throw FormatError(fmt::format("Cannot fill in {{{}}} from {} arguments", field, arguments.size()));
    }
    const std::string text = arguments[*index].format(colon == field.npos ? "" : field.substr(colon + 1));
    // A negative width aligns left and a positive one right: `{0,-8}` fills with spaces after the
    // text.
    return *width < 0 ? padRight(text, -*width) : padLeft(text, *width);
}

}  // namespace

std::string FormatArgument::format(std::string_view style) const {
    return std::visit([style](const auto& held) { return formatValue(held, style); }, value);
}

std::string formatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    std::string_view rest = pattern;
    for (std::size_t brace; (brace = rest.find_first_of("{}")) != rest.npos;) {
        result += rest.substr(0, brace);
        rest.remove_prefix(brace);
        // Doubled braces stand for one literal brace, so `{{{0}}}` with 5 gives `{5}`.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            result += rest.front();
            rest.remove_prefix(2);
            continue;
        }
        const auto close = rest.find('}');
        // A `close` of 0 means that the brace found was itself a lone `}`.
        if (close == 0 || close == rest.npos) throw FormatError(fmt::format("Unmatched brace in \"{}\"", pattern));
        result += formatField(rest.substr(1, close - 1), arguments);
        rest.remove_prefix(close + 1);
    }
    return result.append(rest);
}

}  // namespace corvane
