#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvane {

/// Tiles a sphere around the world's origin with copies of one template, each facing the centre, over a solid core.
class SphereMaker : public Component {
public:
    static void describe(Type<SphereMaker>& type);

    /// Rings of latitude from pole to pole, the rings shorter towards the poles. About `n` points.
    static std::vector<Vec3> GetPointsOnSphere2(int n);
    /// A spiral by the golden angle from the bottom to the top: exactly `n` points.
    static std::vector<Vec3> GetPointsOnSphere(int n);

private:
    void onStart() override;

    int numberOfPoints = 80;
    /// The radius.
    float scale = 3;
    Ref<SceneObject> hex;
};

}  // namespace corvane
