#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/enum.h"
#include "engine/core/text.h"

// Formatting for texts that players see and that content supplies. Messages for developers use fmt.

namespace corvane {

/// A pattern that is malformed, or that names an argument it was not given.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One value to format: a number, a boolean, a named enum or a text.
class FormatArgument {
public:
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(char character) : value(std::string(1, character)) {}
    FormatArgument(std::same_as<bool> auto flag) : value(toText(flag)) {}
    FormatArgument(NamedEnum auto choice) : value(enumName(choice)) {}
    template <std::integral Int>
        requires(!std::same_as<Int, bool>)
    FormatArgument(Int number) : value(static_cast<std::int64_t>(number)) {}
    template <std::convertible_to<std::string_view> Text>
    FormatArgument(const Text& text) : value(std::string(std::string_view(text))) {}

    /// Only numbers heed `style`; see `formatNumber`.
    std::string format(std::string_view style) const;

private:
    std::variant<std::int64_t, float, double, std::string> value;
};

/// Formats a number with `.` as its point and `,` between thousands. The style is one of:
/// - empty: the shortest text that reads back as the same number;
/// - `D2` (at least two digits), `F1` (one decimal), `N2` (two decimals, with thousands), `P0` (percent), `X2` (hex);
/// - a picture such as `00`, `###0.##`, `#,##0` or `0.0%`, where `0` is a digit that always shows and `#` one that
///   shows if it matters. Other text before and after is copied.
///
/// Rounding works on the digits a reader would see, with halves going up: 2.675 as `F2` is "2.68".
inline std::string formatNumber(const FormatArgument& number, std::string_view style) { return number.format(style); }

/// `formatText` for a list of arguments that is only known at run time.
std::string formatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills in `{index}`, `{index:style}`, `{index,width}` and `{index,width:style}`. A negative width aligns to the left.
/// `{{` and `}}` stand for braces. Throws `FormatError`.
template <typename... Arguments>
std::string formatText(std::string_view pattern, const Arguments&... arguments) {
    return formatList(pattern, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

}  // namespace corvane
