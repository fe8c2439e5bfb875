/*
 * Smooths and wraps values and angles, and makes gradient noise. The angle functions and
 * `pingPong` rest on `repeat`, while `noise` blends the slopes of the four lattice corners around
 * a point. Nothing is stored here: `smoothDamp` keeps its state in the caller's `velocity`.
 */
#include "engine/core/maths.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/vector.h"

namespace corvane {
namespace {

/// The slope at one lattice corner, applied to the offset from that corner.
float cornerNoise(int column, int row, Vec2 offset) {
    constexpr float kDiagonal = 0.70710678f;
    constexpr Vec2 kSlopes[] = {{1, 0},  {kDiagonal, kDiagonal},   {0, 1},  {-kDiagonal, kDiagonal},
                                {-1, 0}, {-kDiagonal, -kDiagonal}, {0, -1}, {kDiagonal, -kDiagonal}};
    // Goes through unsigned so that a negative row cannot spread its sign bits over the column.
    const auto corner = std::uint64_t{static_cast<std::uint32_t>(column)} << 32 | static_cast<std::uint32_t>(row);
    // The corner seeds its own generator, so neighbouring cells agree on the slope they share.
    return dot(kSlopes[RandomGenerator(corner).next() % std::size(kSlopes)], offset);
}

float fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 speed{velocity, 0, 0};
    const Vec3 next = smoothDamp(Vec3{current, 0, 0}, Vec3{target, 0, 0}, speed, smoothTime, deltaTime, maxSpeed);
    velocity = speed.x;
    return next.x;
}

float repeat(float value, float length) {
    if (length == 0) return 0;
    // -30 with length 360 gives -30 + 360 = 330. A tiny negative value can round to `length`
    // itself.
    return clamp(value - std::floor(value / length) * length, 0, length);
}

float pingPong(float value, float length) { return length - std::abs(repeat(value, 2 * length) - length); }

float deltaAngle(float from, float to) {
    const float turn = repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float moveTowardsAngle(float current, float target, float maxStep) {
    const float turn = deltaAngle(current, target);
    // From 350 to 10 the turn is 20: a step of 5 gives 355, a step of 30 gives 10 and not 370.
    return std::abs(turn) <= maxStep ? target : current + sign(turn) * maxStep;
}

float noise(float x, float y) {
    constexpr float kToHalfRange = 0.70710678f;
    // `floorToInt` saturates at the largest int, where a plain + 1 would overflow.
    const int left = floorToInt(x), right = wrappingAdd(left, 1);
    const int bottom = floorToInt(y), top = wrappingAdd(bottom, 1);
    const float u = x - std::floor(x), v = y - std::floor(y);
    const float below = lerp(cornerNoise(left, bottom, {u, v}), cornerNoise(right, bottom, {u - 1, v}), fade(u));
    const float above = lerp(cornerNoise(left, top, {u, v - 1}), cornerNoise(right, top, {u - 1, v - 1}), fade(u));
    // If all four slopes point at the cell's centre, they blend to 0.7071 there, which the factor
    // turns into 0.5, for a result of 1.
    return clamp01(0.5f + lerp(below, above, fade(v)) * kToHalfRange);
}

}  // namespace corvane
