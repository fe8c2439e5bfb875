#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/quat.h"

// The library's maths has no handedness of its own, so values cross over unchanged.

namespace corvane::physics {

inline btVector3 toBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 fromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat fromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

inline bool isFinite(Vec3 v) { return std::isfinite(v.x + v.y + v.z); }

}  // namespace corvane::physics
