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

std::vector<Vec3> findFloorOnRing(Vec3 origin, float distance, float radius) {
    const int floorLayer = Layers::indexOf("TerrainPlane");
    std::vector<Vec3> points;
    for (int degrees = 0; degrees < 360; degrees += kDegreesBetweenProbes) {
        const Vec3 above = pointOnRing(origin, distance, static_cast<float>(degrees)) + Vec3::up() * kProbeHeight;
        const std::optional<CastHit> hit = Physics::sphereCast({above, Vec3::down()}, radius);
        if (hit && hit->object().layer() == floorLayer) points.push_back(hit->point);
    }
    return points;
}

}  // namespace corvane
