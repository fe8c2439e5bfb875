#pragma once

#include "engine/scene/scene_object.h"

namespace corvane {

/// The ring on the ground under a shooter's target. It closes in whenever it comes to a new unit.
/// Without a template every call does nothing.
class TargetingRing {
public:
    void create(Ref<SceneObject> ringTemplate);
    void remove();
    bool exists() const { return static_cast<bool>(_targetingIndicator); }

    void showOn(SceneObject& unit);
    void hide();
    /// A unit that is back from its pool counts as a new one, for the ring to close in on again.
    void forgetLostTarget();

private:
    Ref<SceneObject> _targetingIndicator;
    Ref<SceneObject> _previousTarget;
};

}  // namespace corvane
