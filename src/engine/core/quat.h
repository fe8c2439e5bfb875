#pragma once

#include "engine/core/vector.h"

namespace corvane {

/// A rotation. `a * b` applies `b` first. A positive yaw (about y) turns z toward x; a positive pitch looks down.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quat identity() { return {}; }
    /// Turns about z, then x, then y, in degrees.
    static Quat euler(Vec3 degrees);
    static Quat euler(float pitch, float yaw, float roll) { return euler(Vec3{pitch, yaw, roll}); }
    /// `axis` may have any length; a zero one gives no rotation.
    static Quat angleAxis(float degrees, Vec3 axis);
    /// Points z along `direction` with y as near to `upward` as it can be. A zero direction gives no rotation.
    static Quat lookAlong(Vec3 direction, Vec3 upward = Vec3::up());
    /// The shortest rotation that takes one direction to another.
    static Quat fromTo(Vec3 from, Vec3 to);
    /// From three unit axes at right angles to each other.
    static Quat fromAxes(Vec3 xAxis, Vec3 yAxis, Vec3 zAxis);

    /// The inverse of `euler`, each angle in 0..360.
    Vec3 eulerAngles() const;
    constexpr Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const;

    constexpr Vec3 right() const { return *this * Vec3::right(); }
    constexpr Vec3 up() const { return *this * Vec3::up(); }
    constexpr Vec3 forward() const { return *this * Vec3::forward(); }

    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Quat& operator*=(Quat other) { return *this = *this * other; }
    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 twist = cross(axis, v) * 2;
        return v + twist * w + cross(axis, twist);
    }
    /// True for the same orientation, within a small fraction of a degree.
    bool operator==(const Quat& other) const;
};

constexpr float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
/// The size of the shortest turn between two orientations, 0..180 degrees.
float angle(Quat a, Quat b);

/// Blends at a steady angular speed, the short way round. `t` is clamped.
Quat slerp(Quat from, Quat to, float t);
Quat slerpUnclamped(Quat from, Quat to, float t);
/// Turns by at most `maxDegrees` and lands exactly on `target`.
Quat rotateTowards(Quat current, Quat target, float maxDegrees);

}  // namespace corvane
