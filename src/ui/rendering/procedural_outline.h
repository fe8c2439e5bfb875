#pragma once

#include <functional>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace corvane {

/// Draws a closed line that runs at a distance from a polygon, built once at the start.
class ProceduralOutline : public Component {
public:
    static void describe(Type<ProceduralOutline>& type);

    /// Each corner moves along its bisector, to the left of the way the points run: inwards when they run
    /// anticlockwise. Corners on a straight run stay where they are.
    static std::vector<Vec2> offsetPolygon(const std::vector<Vec2>& points, float offset);

    AssetRef<corvane::Material> Material;
    float Thickness = 0.1f;
    float Offset = 0;
    /// In the object's own plane, z = 0.
    std::vector<Vec2> Points;
    /// Bends each point of the line, when set. Only code sets it, before the start.
    std::function<Vec3(Vec3)> DistortionFunction;

private:
    void onStart() override;
};

}  // namespace corvane
