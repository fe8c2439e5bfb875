#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "state/resetable.h"

namespace corvane {

/// Drops its object in from half again its size whenever it is enabled, on real time.
class ScaleAnimOnEnable : public Component {
private:
    void onEnable() override;
};

/// Grows its object by a fixed step every frame, until the pool hands it out again.
class RollingScaler : public Component, public IResetable {
public:
    void reset() override;

private:
    void onStart() override { _startingScale = object().localScale(); }
    void onLateUpdate() override;

    std::optional<Vec3> _startingScale;
};

/// Grows its object from `startScale` whenever it is enabled: to `endScale` in a set time, or at a speed without end.
class LinearScalingHandler : public Component {
public:
    static void describe(Type<LinearScalingHandler>& type);

    float scalingSpeed = 3;
    bool UseScalingTimeInsteadOfSpeed = false;
    float scalingTime = 1;
    Vec3 startScale;
    Vec3 endScale;

private:
    void onEnable() override;
    void onPhysicsStep() override;

    float scaleTime = 0;
};

}  // namespace corvane
