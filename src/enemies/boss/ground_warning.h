#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace corvane {

class LineRenderer;
class MeshRenderer;

/// A red outline on the ground of where a volley is headed. It is drawn in its own space, so that whoever holds it
/// carries it along. It fades away and removes itself after `lastFor`, or stays until its holder removes it.
class GroundWarning : public Component {
public:
    static void describe(Type<GroundWarning>& type);

    /// The ground within `halfAngle` degrees of `direction` from `apex`, out to `reach`. From 180 degrees, a circle.
    static Ref<GroundWarning> sector(Vec3 apex, Vec3 direction, float halfAngle, float reach);
    static Ref<GroundWarning> circle(Vec3 centre, float radius) { return sector(centre, Vec3::forward(), 180, radius); }
    /// A strip `width` wide, from `from` to `to`.
    static Ref<GroundWarning> lane(Vec3 from, Vec3 to, float width);

    void lastFor(float seconds);
    /// For about as long as a shot at `speed` takes to cover `length`, but never so briefly that it is missed, nor
    /// so long that it outstays its volley.
    void lastForFlight(float length, float speed);
    /// Moves and turns with `holder` from now on.
    void holdOn(Ref<SceneObject> holder);

private:
    static Ref<GroundWarning> place(Vec3 at, Vec3 direction, std::vector<Vec3> points);
    /// The points go round a convex shape, in the object's own space.
    void drawShape(std::vector<Vec3> points);
    void fade(float share);

    Ref<LineRenderer> outline;
    /// Optional: covers the shape, faintly.
    Ref<MeshRenderer> fill;
    float fadeSeconds = 0.35f;
    Color outlineColor;
    Color fillColor;
};

}  // namespace corvane
