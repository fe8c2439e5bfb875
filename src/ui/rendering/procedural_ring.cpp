/*
 * Adds a line renderer at the start and lays its points on a circle in the local xz plane. Each
 * update copies colour and thickness across, but moves the points only after a large enough change
 * of radius.
 */
#include "ui/rendering/procedural_ring.h"

#include <cmath>

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/describe.h"

namespace corvane {
namespace {

/// A smaller change of radius is not worth moving the points for.
constexpr float kRadiusTolerance = 0.01f;
constexpr float kStartingWidth = 0.1f;

}  // namespace

void ProceduralRing::describe(Type<ProceduralRing>& type) {
    DESCRIBE_FIELDS(type, ReferenceRadius, Radius, Thickness, Color);
    DESCRIBE_METHODS(type, updateRadius);
}

void ProceduralRing::onStart() {
    lineRenderer = object().add<LineRenderer>();
    lineRenderer->setMaterial(Material::create(Shader::Unlit, Blend::Opaque));
    lineRenderer->sharedMaterial()->setColor(Color);
    lineRenderer->widthMultiplier = kStartingWidth;
    lineRenderer->useWorldSpace = false;
    // showLine() does nothing while there is no renderer, so the enabled state is applied here.
    lineRenderer->setEnabled(isEnabled());
    object().setLocalPosition({});
    placePoints();
}

void ProceduralRing::placePoints() {
    // One point more than segments, the last on the first, so that the circle closes.
    lineRenderer->setPositionCount(outlineQuality + 1);
    for (int i = 0; i <= outlineQuality; ++i) {
        // The cast avoids integer division, which would give 0 for all but the last point. Point 0
        // lies on +z, and point 12 of 48, a quarter turn on, lies on +x.
        const float angle = static_cast<float>(i) / outlineQuality * 2 * kPi;
        lineRenderer->setPosition(i, Vec3{std::sin(angle), 0, std::cos(angle)} * Radius);
    }
}

void ProceduralRing::onUpdate() {
    if (std::abs(Radius - prevRadius) > kRadiusTolerance) {
        // Updated only together with the points, so small changes add up: steps of 0.004 move them
        // on the third.
        prevRadius = Radius;
        placePoints();
    }
    lineRenderer->sharedMaterial()->setColor(Color);
    lineRenderer->widthMultiplier = Thickness;
}

void ProceduralRing::showLine(bool shown) {
    if (const Ref<LineRenderer> line = find<LineRenderer>()) line->setEnabled(shown);
}

}  // namespace corvane
