/*
 * Builds a tiled ball when the component starts: first a core with a sphere mesh at the origin,
 * then one copy of the template for each point of the ring layout. Both point generators work on
 * the unit sphere, so their results have to be multiplied by the radius before use.
 */
#include "ui/rendering/sphere_maker.h"

#include <cmath>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"

namespace corvane {
namespace {

constexpr float kGoldenAngle = 2.3999631f;

Vec3 onSphere(float latitude, float longitude) {
    return {std::sin(longitude) * std::cos(latitude), std::sin(latitude), std::cos(longitude) * std::cos(latitude)};
}

}  // namespace

void SphereMaker::describe(Type<SphereMaker>& type) { DESCRIBE_FIELDS(type, numberOfPoints, scale, hex); }

std::vector<Vec3> SphereMaker::GetPointsOnSphere2(int n) {
    // Rings from the equator to a pole: 70 points give sqrt(14) + 0.5 = 4.24, so 4 rings, 22.5
    // degrees apart.
    const int rings = toInt(std::sqrt(static_cast<float>(n) / 5) + 0.5f);
    const float ringStep = kPi / 2 / static_cast<float>(rings);
    std::vector<Vec3> points{Vec3::down()};
    // Stops one step short of each pole, where a ring would shrink to nothing; the poles are added
    // as single points.
    for (int ring = 1 - rings; ring < rings; ++ring) {
        const float latitude = ringStep * static_cast<float>(ring);
        // The ring's circumference over the ring step, so that neighbours along a ring are about
        // as far apart as the rings.
        const int count = toInt(std::cos(latitude) * 2 * kPi / ringStep);
        for (int j = 0; j < count; ++j) {
            points.push_back(onSphere(latitude, latitude * 0.5f + static_cast<float>(j) * 2 * kPi / count));
        }
    }
    points.push_back(Vec3::up());
    return points;
}

std::vector<Vec3> SphereMaker::GetPointsOnSphere(int n) {
    std::vector<Vec3> points;
    const float count = static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        // The middle of each of `n` equal slices of height: for 4 points -0.75, -0.25, 0.25 and
        // 0.75.
        const float y = static_cast<float>(i) * 2 / count - 1 + 1 / count;
        const float radius = std::sqrt(1 - y * y);
        const float angle = static_cast<float>(i) * kGoldenAngle;
        points.push_back({std::cos(angle) * radius, y, std::sin(angle) * radius});
    }
    return points;
}

void SphereMaker::onStart() {
    const Ref<SceneObject> core = SceneObject::create("Inner Sphere");
    core->add<MeshRenderer>()->setMesh(Mesh::sphere());
    core->setPosition({});
    core->setLocalScale(core->localScale() * (2 * scale));

    for (const Vec3& point : GetPointsOnSphere2(numberOfPoints)) {
        const Ref<SceneObject> tile = instantiate(hex, point * scale);
        tile->lookAt({});
    }
}

}  // namespace corvane
