#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// Keeps its object where another is, without turning with it. It stays put once that one is gone.
class FollowObjectPosition : public Component {
public:
    static void describe(Type<FollowObjectPosition>& type);

    Ref<SceneObject> TargetTransform;

private:
    void onUpdate() override;
};

}  // namespace corvane
