#pragma once

#include <array>

#include "engine/core/geometry.h"
#include "engine/render/render_queue.h"

namespace corvane {

class Camera;

/// The light, fog and curve of a view, read from the global shader values.
struct Atmosphere {
    /// The way the key light travels.
    Vec3 lightDirection;
    /// What the ground is multiplied by in full shadow.
    Color shadowColor;
    bool hasShadows = false;
    Vec3 focus;
    float fogRadius = 0;
    /// Alpha is the fog's density.
    Color fogCenter{0, 0, 0, 0};
    Color fogEdge{0, 0, 0, 0};
    /// The world falls by `curveDrop` at `curveRadius` from the focus.
    float curveDrop = 0;
    float curveRadius = 1;

    static Atmosphere studio(const Viewpoint& viewpoint);
    static Atmosphere world(bool curved);

    /// How far a point is lowered by the curve.
    float dropAt(Vec3 point) const;
};

/// One camera's way of seeing for one frame.
class View {
public:
    explicit View(const Camera& camera);
    /// Straight at a screen of this size, one unit to the pixel.
    View(Vec2 screenSize, const Mat4& worldToScreen);

    /// Errs toward yes.
    bool sees(const Bounds& bounds) const;
    RenderQueue::Options queueOptions() const;

    Viewpoint viewpoint;
    Mat4 viewProjection;
    Atmosphere atmosphere;
    bool halos = true;

private:
    void findPlanes();

    std::array<Vec4, 6> _planes;
};

}  // namespace corvane
