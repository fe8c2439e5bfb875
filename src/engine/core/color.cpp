/*
 * Converts colours between channels, hue, hex text and bytes. Hex goes through bytes in both
 * directions, so text written by `toHex` parses back to the same four bytes.
 */
#include "engine/core/color.h"

#include <fmt/format.h>

#include <charconv>

namespace corvane {

Color Color::fromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float sixthsAhead) {
        // For pure green, hue 1/3 is 2 sixths: red gets |2 - 3| - 1 = 0, green wraps from 6 to 0
        // and clamps 2 to 1, and blue gets |4 - 3| - 1 = 0.
        const float pure = clamp01(std::abs(repeat(hue * 6 + sixthsAhead, 6) - 3) - 1);
        return value * lerp(1.0f, pure, saturation);
    };
    return {channel(0), channel(4), channel(2), 1};
}

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.starts_with('#')) return {};
    text.remove_prefix(1);
    const bool isShort = text.size() == 3 || text.size() == 4;
    if (!isShort && text.size() != 6 && text.size() != 8) return {};

    const std::size_t digits = isShort ? 1 : 2;
    std::uint8_t bytes[] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        // Parsing stops at the first character that is no hex digit, so the end pointer also
        // exposes a half-valid pair such as `1G`.
        if (std::from_chars(first, first + digits, bytes[i], 16).ptr != first + digits) return {};
        // Doubles the digit: 0x8 becomes 0x88.
        if (isShort) bytes[i] *= 0x11;
    }
    return fromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string Color::toHex() const {
    const auto bytes = toBytes();
    const std::string rgb = fmt::format("#{:02X}{:02X}{:02X}", bytes[0], bytes[1], bytes[2]);
    return bytes[3] == 255 ? rgb : fmt::format("{}{:02X}", rgb, bytes[3]);
}

std::array<std::uint8_t, 4> Color::toBytes() const {
    const auto toByte = [](float channel) { return static_cast<std::uint8_t>(toInt(clamp01(channel) * 255 + 0.5f)); };
    return {toByte(r), toByte(g), toByte(b), toByte(a)};
}

}  // namespace corvane
