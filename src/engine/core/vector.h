/*
 * Gives the engine its vectors of two, three and four floats, with the arithmetic and free
 * functions that work on them. They are plain values: binary operators return a new vector, and
 * the compound forms are written in terms of those. Equality and `normalized` share
 * kVectorTolerance, so a caller can normalise a tiny vector and then compare the result with zero.
 * Functions that need a square root are not constexpr, as `std::sqrt` is not; the plain arithmetic
 * is.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/maths.h"

// The world is left-handed: x right, y up, z forward. Multiplying two vectors works component by component.

namespace corvane {

/// Vectors closer than this compare equal, and shorter ones normalise to zero.
inline constexpr float kVectorTolerance = 1e-5f;

// An aggregate that starts at zero, so both `Vec2{1, 2}` and a bare `{1, 2}` in a return statement
// work. The order of the fields matters, because code that fills a vector from a list of numbers
// relies on it.
struct Vec2 {
    float x = 0, y = 0;

    static constexpr Vec2 zero() { return {}; }
    static constexpr Vec2 one() { return {1, 1}; }
    static constexpr Vec2 up() { return {0, 1}; }
    static constexpr Vec2 down() { return {0, -1}; }
    static constexpr Vec2 right() { return {1, 0}; }
    static constexpr Vec2 left() { return {-1, 0}; }

    // Index 0 is x and any other index is y. This form returns a reference, so `v[1] = 5` writes
    // y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    constexpr Vec2 withX(float value) const { return {value, y}; }
    constexpr Vec2 withY(float value) const { return {x, value}; }

    // Enough to compare lengths without a square root: `{3, 4}` gives 25, and its length is 5.
    constexpr float lengthSquared() const { return x * x + y * y; }
    float length() const { return std::sqrt(lengthSquared()); }
    // `{3, 4}` becomes `{0.6, 0.8}`. At or below the tolerance there is no meaningful direction
    // and the division could blow up, so the result is zero. Callers that rely on length 1 must
    // handle that case.
    Vec2 normalized() const {
        const float size = length();
        return size > kVectorTolerance ? *this / size : Vec2{};
    }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    // Divides x by x and y by y without a check, so at run time a zero in `other` gives infinity
    // or NaN.
    constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    // Lets the factor stand on the left, as in `2 * v`.
    friend constexpr Vec2 operator*(float factor, Vec2 v) { return v * factor; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(Vec2 other) { return *this = *this * other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vec2& operator/=(float divisor) { return *this = *this / divisor; }
    // Equal means near, so equality does not carry over: with x at 0, 0.8e-5 and 1.6e-5, each
    // neighbouring pair is equal but the outer two are not. A vector that holds NaN is not even
    // equal to itself.
    constexpr bool operator==(const Vec2& other) const {
        return (*this - other).lengthSquared() < square(kVectorTolerance);
    }
};

// Serves for points as well as directions, and the type does not tell them apart. Going to the
// ground plane and back moves z into the y of a Vec2: `{1, 2, 3}.xz()` is `{1, 3}`, and
// `fromXZ({1, 3}, 2)` restores the point.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    static constexpr Vec3 zero() { return {}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 down() { return {0, -1, 0}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 left() { return {-1, 0, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 back() { return {0, 0, -1}; }
    /// A point of the screen plane.
    static constexpr Vec3 fromXY(Vec2 v, float depth = 0) { return {v.x, v.y, depth}; }
    /// A point of the ground plane.
    static constexpr Vec3 fromXZ(Vec2 v, float height = 0) { return {v.x, height, v.y}; }

    // Index 0 is x, 1 is y and any other index is z; there is no range check.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec2 xz() const { return {x, z}; }
    constexpr Vec3 withX(float value) const { return {value, y, z}; }
    constexpr Vec3 withY(float value) const { return {x, value, z}; }
    constexpr Vec3 withZ(float value) const { return {x, y, value}; }
    /// Without its height.
    constexpr Vec3 flat() const { return withY(0); }

    constexpr float lengthSquared() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(lengthSquared()); }
    // Zero for a vector no longer than the tolerance. A NaN length fails the comparison as well,
    // so it also ends as zero instead of spreading.
    Vec3 normalized() const {
        const float size = length();
        return size > kVectorTolerance ? *this / size : Vec3{};
    }

    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(Vec3 other) const { return {x * other.x, y * other.y, z * other.z}; }
    constexpr Vec3 operator/(Vec3 other) const { return {x / other.x, y / other.y, z / other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    friend constexpr Vec3 operator*(float factor, Vec3 v) { return v * factor; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
    constexpr Vec3& operator*=(Vec3 other) { return *this = *this * other; }
    constexpr Vec3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vec3& operator/=(float divisor) { return *this = *this / divisor; }
    // Measures the distance between the two, not each component in turn: differences of 0.8e-5 in
    // both x and y make about 1.13e-5, which counts as unequal.
    constexpr bool operator==(const Vec3& other) const {
        return (*this - other).lengthSquared() < square(kVectorTolerance);
    }
};

// Offers less than the smaller vectors: there is no `normalized` and no division by another
// vector. A Mat4 is read from data as four of these laid end to end, so it must stay four floats
// and nothing else.
struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    static constexpr Vec4 zero() { return {}; }
    static constexpr Vec4 one() { return {1, 1, 1, 1}; }
    // In the usual homogeneous coordinates `last` is 1 for a point and 0 for a direction, which a
    // translation then leaves alone.
    static constexpr Vec4 fromXYZ(Vec3 v, float last) { return {v.x, v.y, v.z, last}; }

    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 xyz() const { return {x, y, z}; }

    constexpr float lengthSquared() const { return x * x + y * y + z * z + w * w; }
    float length() const { return std::sqrt(lengthSquared()); }

    constexpr Vec4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vec4 operator+(Vec4 other) const { return {x + other.x, y + other.y, z + other.z, w + other.w}; }
    constexpr Vec4 operator-(Vec4 other) const { return {x - other.x, y - other.y, z - other.z, w - other.w}; }
    constexpr Vec4 operator*(Vec4 other) const { return {x * other.x, y * other.y, z * other.z, w * other.w}; }
    constexpr Vec4 operator*(float factor) const { return {x * factor, y * factor, z * factor, w * factor}; }
    constexpr Vec4 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor, w / divisor}; }
    friend constexpr Vec4 operator*(float factor, Vec4 v) { return v * factor; }
    constexpr Vec4& operator+=(Vec4 other) { return *this = *this + other; }
    constexpr Vec4& operator-=(Vec4 other) { return *this = *this - other; }
    constexpr Vec4& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec4& other) const {
        return (*this - other).lengthSquared() < square(kVectorTolerance);
    }
};

// Positive when the vectors are less than 90 degrees apart, 0 at right angles and negative beyond.
// For two unit vectors it is the cosine of the angle.
constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr float dot(Vec4 a, Vec4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
/// Positive when `b` lies anticlockwise of `a`.
constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// The order matters: `cross(right, up)` is forward, and swapping the two gives back. The length
// grows with the sine of the angle, so parallel and opposite vectors give zero.
constexpr Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
// Compare it with a squared range: `{0, 0}` and `{3, 4}` give 25, which is within a range of 6
// because 25 < 36.
constexpr float distanceSquared(Vec2 a, Vec2 b) { return (a - b).lengthSquared(); }
constexpr float distanceSquared(Vec3 a, Vec3 b) { return (a - b).lengthSquared(); }

// Each axis is chosen on its own, so the result may be neither input: `{1, 5}` and `{3, 2}` give
// `{1, 2}`, the lower corner of the box around both.
constexpr Vec2 componentMin(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
constexpr Vec2 componentMax(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
constexpr Vec3 componentMin(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
constexpr Vec3 componentMax(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
inline Vec3 componentAbs(Vec3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

// A `t` outside 0..1 runs past the ends: from 0 to 10, 1.5 gives 15.
constexpr Vec2 lerpUnclamped(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
constexpr Vec3 lerpUnclamped(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
constexpr Vec4 lerpUnclamped(Vec4 from, Vec4 to, float t) { return from + (to - from) * t; }
// The end is returned as it is, because `from + (to - from)` may round: in floats, going from 1e8
// to 1 that way arrives at 0.
constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) { return t >= 1 ? to : lerpUnclamped(from, to, clamp01(t)); }
constexpr Vec3 lerp(Vec3 from, Vec3 to, float t) { return t >= 1 ? to : lerpUnclamped(from, to, clamp01(t)); }
constexpr Vec4 lerp(Vec4 from, Vec4 to, float t) { return t >= 1 ? to : lerpUnclamped(from, to, clamp01(t)); }
/// Blends the direction along an arc and the length along a line.
Vec3 slerp(Vec3 from, Vec3 to, float t);

/// Moves by at most `maxStep` and lands exactly on `target`.
Vec3 moveTowards(Vec3 current, Vec3 target, float maxStep);
/// Turns by at most `maxDegrees` and changes its length by at most `maxLengthStep`, landing exactly.
Vec3 rotateTowards(Vec3 current, Vec3 target, float maxDegrees, float maxLengthStep = 0);
/// Follows `target` like a critically damped spring that never overshoots. The caller keeps `velocity` between calls.
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);

/// The angle between two directions, 0..180 degrees. It is 0 if either is zero.
float angle(Vec3 a, Vec3 b);
/// Positive when a positive turn about `axis` leads from `from` to `to`.
float signedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// The part of `v` along `direction`, which may have any length.
Vec3 project(Vec3 v, Vec3 direction);
// What is left of `v` once its part along `normal` is gone. The normal may have any length; a zero
// one leaves `v` unchanged.
inline Vec3 projectOnPlane(Vec3 v, Vec3 normal) { return v - project(v, normal); }
/// `normal` must have length 1.
constexpr Vec3 reflect(Vec3 v, Vec3 normal) { return v - normal * (2 * dot(v, normal)); }
/// A unit vector at right angles to `v`; the up axis for every level `v`.
Vec3 perpendicular(Vec3 v);

// Shortens but never lengthens, and keeps the direction: `{3, 4, 0}` held to 2.5 is `{1.5, 2, 0}`.
// `maxLength` must be 0 or more, since it is squared for the test.
Vec3 clampLength(Vec3 v, float maxLength);

}  // namespace corvane
