#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/vector.h"

namespace corvane {

/// Channels run from 0 to 1, and alpha is not premultiplied. The default is opaque white, the tint that changes
/// nothing.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 1, 0, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }

    static constexpr Color fromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    /// From a literal such as `0xFF8800`.
    static constexpr Color fromRgb(std::uint32_t rgb) { return fromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    /// All three in 0..1; the hue wraps.
    static Color fromHsv(float hue, float saturation, float value);
    /// Reads `#RRGGBB`, `#RRGGBBAA` and their short forms `#RGB` and `#RGBA`, in either case.
    static std::optional<Color> parse(std::string_view text);

    /// `#RRGGBB`, or `#RRGGBBAA` unless the colour is opaque.
    std::string toHex() const;
    /// Red, green, blue and alpha, clamped and rounded.
    std::array<std::uint8_t, 4> toBytes() const;
    constexpr Vec4 toVec4() const { return {r, g, b, a}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Brighter or darker, with the same alpha.
    constexpr Color shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color& operator*=(Color other) { return *this = *this * other; }
    constexpr bool operator==(const Color& other) const { return toVec4() == other.toVec4(); }
};

constexpr Color lerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
constexpr Color lerp(Color from, Color to, float t) { return t >= 1 ? to : lerpUnclamped(from, to, clamp01(t)); }

}  // namespace corvane
