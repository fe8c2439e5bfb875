#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// Tilts its object a little as the device turns.
class GyroRotation : public Component {
public:
    static void describe(Type<GyroRotation>& type);

    static Quat GyroAttitude();

private:
    void onStart() override;
    void onUpdate() override;

    /// The greatest tilts, in degrees.
    float XStrength = -3;
    float YStrength = -6;

    Vec3 actualEuler;
    bool initialized = false;
};

}  // namespace corvane
