#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

// Scalar helpers. Angles are in degrees throughout the engine.

namespace corvane {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Unlike `std::clamp`, allows `low > high` (the lower end is tested first) and takes its type from `value`.
template <typename T>
    requires std::is_arithmetic_v<T>
constexpr T clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float clamp01(float value) { return clamp(value, 0, 1); }

/// -1 for negative values, otherwise 1 (also for zero).
constexpr float sign(float value) { return value < 0 ? -1.0f : 1.0f; }
constexpr float square(float value) { return value * value; }

constexpr float lerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
/// `t` is clamped to 0..1, and 1 gives exactly `to`.
constexpr float lerp(float from, float to, float t) { return t >= 1 ? to : lerpUnclamped(from, to, clamp01(t)); }
/// Where `value` lies between the two ends, clamped to 0..1. Equal ends give 0.
constexpr float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}
/// Like `lerp`, easing in and out.
constexpr float smoothStep(float from, float to, float t) {
    t = clamp01(t);
    return lerp(from, to, t * t * (3 - 2 * t));
}
/// Moves by at most `maxStep` and lands exactly on `target`.
inline float moveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + sign(target - current) * maxStep;
}
/// Follows `target` like a critically damped spring that never overshoots. The caller keeps `velocity` between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);

/// Wraps into 0..`length`, negative values too.
float repeat(float value, float length);
/// Runs from 0 to `length` and back as `value` grows.
float pingPong(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float deltaAngle(float from, float to);
float moveTowardsAngle(float current, float target, float maxStep);

/// Truncates toward zero and saturates at the ends of `Int`. NaN gives 0.
template <std::signed_integral Int>
constexpr Int saturate(double value) {
    using Limits = std::numeric_limits<Int>;
    if (value != value) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Int>(value);
}
constexpr int toInt(double value) { return saturate<int>(value); }
constexpr std::int64_t toInt64(double value) { return saturate<std::int64_t>(value); }
inline int floorToInt(double value) { return toInt(std::floor(value)); }
inline int ceilToInt(double value) { return toInt(std::ceil(value)); }
/// Halves go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 give 2.
inline int roundToInt(double value) { return toInt(std::nearbyint(value)); }
inline float roundHalfEven(float value) { return std::nearbyint(value); }

/// Two's-complement arithmetic, for the places where overflow is expected and tested for afterwards.
template <std::signed_integral Int>
constexpr Int wrappingAdd(Int a, std::type_identity_t<Int> b) {
    return static_cast<Int>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
/// Whether `a + b` would go past the type's ends, either way.
template <std::signed_integral Int>
constexpr bool wouldWrap(Int a, std::type_identity_t<Int> b) {
    return b > 0 ? wrappingAdd(a, b) < a : wrappingAdd(a, b) > a;
}
template <std::signed_integral Int>
constexpr Int wrappingSubtract(Int a, std::type_identity_t<Int> b) {
    return static_cast<Int>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
template <std::signed_integral Int>
constexpr Int wrappingMultiply(Int a, std::type_identity_t<Int> b) {
    return static_cast<Int>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

/// Smooth gradient noise in 0..1 with features about one unit wide. It is 0.5 at whole coordinates.
float noise(float x, float y);

}  // namespace corvane
