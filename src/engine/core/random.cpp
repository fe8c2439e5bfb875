#include "engine/core/random.h"

#include "engine/core/run_state.h"

// Only exactly rounded arithmetic is used here (no sine or cosine), so no maths library can change a result.

namespace corvane {
namespace {

/// Draws points of the unit cube until one falls inside the unit ball, clear of its centre.
template <typename Vector, int Dimensions>
Vector insideBall(RandomGenerator& random) {
    constexpr float kTooCentralToNormalise = 1e-8f;
    Vector point;
    do {
        for (int axis = 0; axis < Dimensions; ++axis) point[axis] = random.range(-1.0f, 1.0f);
    } while (point.lengthSquared() > 1 || point.lengthSquared() < kTooCentralToNormalise);
    return point;
}

}  // namespace

std::uint64_t RandomGenerator::next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomGenerator::value() {
    constexpr int kFloatBits = 24;
    return static_cast<float>(next() >> (64 - kFloatBits)) / static_cast<float>((1 << kFloatBits) - 1);
}

int RandomGenerator::range(int low, int high) {
    if (high <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

float RandomGenerator::range(float low, float high) { return lerp(low, high, value()); }

bool RandomGenerator::chance(float probability) { return value() < probability || probability >= 1; }

Vec2 RandomGenerator::onUnitCircle() { return insideUnitCircle().normalized(); }

Vec2 RandomGenerator::insideUnitCircle() { return insideBall<Vec2, 2>(*this); }

Vec3 RandomGenerator::onUnitSphere() { return insideUnitSphere().normalized(); }

Vec3 RandomGenerator::insideUnitSphere() { return insideBall<Vec3, 3>(*this); }

Quat RandomGenerator::rotation() {
    const Vec4 point = insideBall<Vec4, 4>(*this);
    return Quat{point.x, point.y, point.z, point.w}.normalized();
}

RandomGenerator& Random::generator() { return runState<RandomGenerator>(); }

}  // namespace corvane
