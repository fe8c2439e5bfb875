#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// Removes a holder of other objects after a while, and leaves those to another parent.
class TimedDestroy : public Component {
public:
    static void describe(Type<TimedDestroy>& type);

    /// Seconds from its start.
    float DestroyDelay = 0;
    /// The children keep their local poses.
    Ref<SceneObject> TargetParent;

private:
    void onStart() override { initializedTimestamp = Time::now(); }
    void onUpdate() override;

    float initializedTimestamp = 0;
};

}  // namespace corvane
