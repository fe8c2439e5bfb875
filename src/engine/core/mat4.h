#pragma once

#include "engine/core/quat.h"
#include "engine/core/vector.h"

namespace corvane {

/// A column-major matrix, the identity by default. `a * b` applies `b` first.
struct Mat4 {
    Vec4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static constexpr Mat4 identity() { return {}; }
    /// Scales, then rotates, then moves.
    static Mat4 trs(Vec3 position, Quat rotation, Vec3 scale);
    static Mat4 translate(Vec3 offset) { return trs(offset, {}, Vec3::one()); }
    static Mat4 rotate(Quat rotation) { return trs({}, rotation, Vec3::one()); }
    static Mat4 scale(Vec3 factors) { return trs({}, {}, factors); }

    /// Projections for a camera that looks along +z. Depth runs from -1 at `nearClip` to 1 at `farClip`.
    static Mat4 perspective(float verticalDegrees, float aspect, float nearClip, float farClip);
    static Mat4 ortho(float left, float right, float bottom, float top, float nearClip, float farClip);

    /// Sixteen floats, column after column.
    const float* data() const { return &columns[0].x; }
    constexpr Vec3 column(int index) const { return columns[index].xyz(); }
    constexpr Vec3 translation() const { return column(3); }

    /// Rotates and scales, but does not move.
    constexpr Vec3 direction(Vec3 v) const { return column(0) * v.x + column(1) * v.y + column(2) * v.z; }
    constexpr Vec3 point(Vec3 v) const { return direction(v) + translation(); }
    /// Like `point`, with the perspective division.
    constexpr Vec3 projectPoint(Vec3 v) const {
        const Vec4 clip = *this * Vec4::fromXYZ(v, 1);
        return clip.xyz() / clip.w;
    }

    /// A matrix without an inverse (a scale of zero) gives all zeros, so that no NaN spreads from it.
    Mat4 inverse() const;
    Mat4 transposed() const;
    /// Negative when the matrix mirrors.
    float determinant() const;

    constexpr Vec4 operator*(Vec4 v) const {
        return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w;
    }
    Mat4 operator*(const Mat4& other) const;
    bool operator==(const Mat4&) const = default;
};

}  // namespace corvane
