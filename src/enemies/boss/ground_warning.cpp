/*
 * Builds flat warning shapes and fades them out. `sector` and `lane` work out corner points with
 * the origin at the start of the attack and +z along it, and `place` creates the object, turns it
 * to the real direction and has `drawShape` fill in the line and the mesh. The colours saved there
 * are what `fade` later scales, so a shape has to be drawn before it can fade.
 */
#include "enemies/boss/ground_warning.h"

#include <algorithm>

#include "enemies/boss/aiming.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"

namespace corvane {
namespace {

constexpr float kGroundHeight = 0.05f;
constexpr float kDegreesPerSegment = 6;
constexpr float kWholeCircle = 180;
constexpr float kBriefestSeconds = 0.8f;
constexpr float kLongestSeconds = 2.5f;

}  // namespace

void GroundWarning::describe(Type<GroundWarning>& type) { DESCRIBE_FIELDS(type, outline, fill, fadeSeconds); }

Ref<GroundWarning> GroundWarning::sector(Vec3 apex, Vec3 direction, float halfAngle, float reach) {
    const bool isCircle = halfAngle >= kWholeCircle;
    const float spread = std::min(halfAngle, kWholeCircle);
    const int segments = std::max(2, roundToInt(2 * spread / kDegreesPerSegment));

    // The outline is closed: a circle's last point joins its first, and a sector's joins the apex.
    std::vector<Vec3> points;
    if (!isCircle) points.emplace_back();
    // A half angle of 45 gives 15 segments, so 16 points on the arc plus the apex. A circle gives
    // 60 segments and 60 points: one more would land on 180 degrees, which is the same spot as the
    // first at -180.
    for (int i = 0; i < segments + (isCircle ? 0 : 1); ++i) {
        points.push_back(bearing(lerp(-spread, spread, static_cast<float>(i) / static_cast<float>(segments))) * reach);
    }
    return place(apex, direction, std::move(points));
}

Ref<GroundWarning> GroundWarning::lane(Vec3 from, Vec3 to, float width) {
    const float length = distance(from.flat(), to.flat());
    const float half = width / 2;
    return place(from, to - from, {{-half, 0, 0}, {-half, 0, length}, {half, 0, length}, {half, 0, 0}});
}

Ref<GroundWarning> GroundWarning::place(Vec3 at, Vec3 direction, std::vector<Vec3> points) {
    // The height of `at` is dropped, so the shape lies at `kGroundHeight` even when the attack
    // starts from higher up.
    const Ref<SceneObject> made = instantiate(loadTemplate("Prefabs/Weapons/GroundWarning"), at.withY(kGroundHeight),
                                              Quat::lookAlong(direction.flat()));
    const Ref<GroundWarning> warning = made->find<GroundWarning>();
    warning->drawShape(std::move(points));
    return warning;
}

void GroundWarning::drawShape(std::vector<Vec3> points) {
    outlineColor = outline->startColor;
    if (fill) {
        fillColor = fill->tint();
        std::vector<Vertex> vertices;
        for (const Vec3 point : points) vertices.push_back({.position = point});
        // A fan from the first point covers a convex shape. Both faces, so that no winding can hide it.
        std::vector<std::uint32_t> indices;
        // Four points give the triangles 0 1 2 and 0 2 3, each in both windings. Writing the test
        // as `i + 1 <` keeps an empty list from wrapping below zero.
        for (std::uint32_t i = 1; i + 1 < points.size(); ++i) indices.insert(indices.end(), {0, i, i + 1, 0, i + 1, i});
        const AssetRef<Mesh> shape = makeAsset<Mesh>("GroundWarning");
        shape->setGeometry(std::move(vertices), std::move(indices));
        fill->setMesh(shape);
    }
    // Comes last, because the move empties `points` and the fill above still reads them.
    outline->positions = std::move(points);
}

void GroundWarning::lastFor(float seconds) {
    // With a fade of 0.35, a warning of 2 seconds stays full for 1.65 and then fades. One of 0.2
    // fades all the way through, as the delay must not turn negative.
    const float fading = std::min(fadeSeconds, seconds);
    tween(this).value(1, 0, {this, &GroundWarning::fade}).seconds(fading).delay(seconds - fading).ease(Ease::Linear);
    destroy(object(), seconds);
}

void GroundWarning::lastForFlight(float length, float speed) {
    // At speed 10, a length of 20 lasts 2 seconds, 5 is raised from 0.5 to 0.8 and 60 is cut from
    // 6 to 2.5. A speed of zero gets the longest time instead of a division by zero.
    lastFor(speed > 0 ? std::clamp(length / speed, kBriefestSeconds, kLongestSeconds) : kLongestSeconds);
}

void GroundWarning::holdOn(Ref<SceneObject> holder) { object().setParent(holder); }

void GroundWarning::fade(float share) {
    // Scales the saved colour, not the current one, or each step would compound the last.
    outline->setColor(outlineColor.withAlpha(outlineColor.a * share));
    if (fill) fill->setTint(fillColor.withAlpha(fillColor.a * share));
}

}  // namespace corvane
