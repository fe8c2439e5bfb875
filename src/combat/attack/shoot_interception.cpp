/*
 * Finds where to aim at a target that moves in a straight line. The time comes from a quadratic in
 * the motion relative to the shooter, and the aim point is the target's position moved on by that
 * time. A time of 0 also stands for no solution, which leaves the aim on the target itself.
 */
#include "combat/attack/shoot_interception.h"

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

constexpr float kNegligible = 0.001f;

}  // namespace

Vec3 ShootInterception::FirstOrderIntercept(Vec3 shooterPosition, Vec3 shooterVelocity, float shotSpeed,
                                            Vec3 targetPosition, Vec3 targetVelocity) {
    const Vec3 relativeVelocity = targetVelocity - shooterVelocity;
    const float time = FirstOrderInterceptTime(shotSpeed, targetPosition - shooterPosition, relativeVelocity);
    // The shooter's own velocity is taken out here too, on the basis that the shot shares it.
    return targetPosition + relativeVelocity * time;
}

float ShootInterception::FirstOrderInterceptTime(float shotSpeed, Vec3 relativePosition, Vec3 relativeVelocity) {
    if (relativeVelocity.lengthSquared() < kNegligible) return 0;

    // They meet when a t² + b t + c = 0.
    const float a = relativeVelocity.lengthSquared() - shotSpeed * shotSpeed;
    const float b = 2 * dot(relativeVelocity, relativePosition);
    const float c = relativePosition.lengthSquared();
    // A target as fast as the shot is caught only while it comes nearer.
    if (std::abs(a) < kNegligible) return b < 0 ? -c / b : 0;

    const float determinant = b * b - 4 * a * c;
    // No real root means that the shot never meets the target.
    if (determinant < 0) return 0;
    const float root = std::sqrt(determinant);
    // Sorted because the sign of `a` decides which root is smaller. For a shot at 10 and a target
    // 30 away fleeing at 5, `a` is -75, `b` 300 and `c` 900; the roots are -2 and 6, and 6 is
    // returned.
    const auto [sooner, later] = std::minmax({(-b + root) / (2 * a), (-b - root) / (2 * a)});
    return sooner > 0 ? sooner : std::max(later, 0.0f);
}

}  // namespace corvane
