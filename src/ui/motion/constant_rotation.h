#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// Spins its object, on game time.
class ConstantRotation : public Component {
public:
    static void describe(Type<ConstantRotation>& type);

    /// About the object's own axes.
    Vec3 degreesPerSecond;

private:
    void onUpdate() override { object().turnBy(degreesPerSecond * Time::delta()); }
};

}  // namespace corvane
