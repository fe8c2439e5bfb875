#include "level/map/floor_probes.h"

#include "engine/physics/physics.h"

namespace corvane {
namespace {

constexpr int kDegreesBetweenProbes = 10;
constexpr float kProbeHeight = 20;

}  // namespace

Vec3 pointOnRing(Vec3 origin, float distance, float degrees) {
    return origin + Quat::angleAxis(degrees, Vec3::up()) * Vec3::forward() * distance;
}

LayerMask passableLitter() {
    // Coins and loose debris lie about wherever there has been a fight, and units pass through them: the ground under
    // them is as open as any.
    static const LayerMask passable = LayerMask::named({"Pickup", "Debris"});
    return Physics::kDefaultMask & ~passable;
}

std::optional<Vec3> findFloorAt(Vec3 point, float radius, LayerMask blocking) {
    const std::optional<CastHit> hit =
        Physics::sphereCast({point + Vec3::up() * kProbeHeight, Vec3::down()}, radius, kInfinity, blocking);
    if (!hit || hit->object().layer() != Layers::indexOf("TerrainPlane")) return std::nullopt;
    return hit->point;
}

std::vector<Vec3> findFloorOnRing(Vec3 origin, float distance, float radius, LayerMask blocking) {
    std::vector<Vec3> points;
    for (int degrees = 0; degrees < 360; degrees += kDegreesBetweenProbes) {
        const Vec3 spot = pointOnRing(origin, distance, static_cast<float>(degrees));
        if (const std::optional<Vec3> floor = findFloorAt(spot, radius, blocking)) points.push_back(*floor);
    }
    return points;
}

}  // namespace corvane
