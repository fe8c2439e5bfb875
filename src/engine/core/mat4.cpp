/*
 * Builds transforms and projections. Inverses, determinants and projections are left to glm, with
 * matrices copied to and from its type, while `trs` and products are worked out here column by
 * column.
 */
#include "engine/core/mat4.h"

#include <bit>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace corvane {
namespace {

// Relies on both types being sixteen floats in column order.
glm::mat4 toGlm(const Mat4& matrix) { return std::bit_cast<glm::mat4>(matrix); }
Mat4 fromGlm(const glm::mat4& matrix) { return std::bit_cast<Mat4>(matrix); }

}  // namespace

Mat4 Mat4::trs(Vec3 position, Quat rotation, Vec3 scale) {
    const auto [x, y, z, w] = rotation;
    // Needs a unit quaternion. The columns are the turned axes times their scale: a quarter turn
    // about z (z = w = 0.7071) at scale 1 makes the first one (0, 1, 0).
    return {{Vec4{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y), 0} * scale.x,
             Vec4{2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x), 0} * scale.y,
             Vec4{2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y), 0} * scale.z,
             Vec4::fromXYZ(position, 1)}};
}

Mat4 Mat4::perspective(float verticalDegrees, float aspect, float nearClip, float farClip) {
    return fromGlm(glm::perspectiveLH_NO(verticalDegrees * kDegToRad, aspect, nearClip, farClip));
}

Mat4 Mat4::ortho(float left, float right, float bottom, float top, float nearClip, float farClip) {
    return fromGlm(glm::orthoLH_NO(left, right, bottom, top, nearClip, farClip));
}

Mat4 Mat4::inverse() const {
    // `isnormal` also rejects infinite, NaN and subnormal determinants: a uniform scale of 1e-13
    // gives about 1e-39, and so all zeros.
    return std::isnormal(determinant()) ? fromGlm(glm::inverse(toGlm(*this))) : fromGlm(glm::mat4(0));
}

Mat4 Mat4::transposed() const { return fromGlm(glm::transpose(toGlm(*this))); }

float Mat4::determinant() const { return glm::determinant(toGlm(*this)); }

Mat4 Mat4::operator*(const Mat4& other) const {
    return {{*this * other.columns[0], *this * other.columns[1], *this * other.columns[2], *this * other.columns[3]}};
}

}  // namespace corvane
