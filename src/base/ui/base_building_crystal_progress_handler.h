#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// The gauge over a generator that fills as its period runs. The slot shows and hides its root.
class BaseBuildingCrystalProgressHandler : public Component {
public:
    static void describe(Type<BaseBuildingCrystalProgressHandler>& type);

    /// From 0 to 1.
    void SetProgress(float Value);

    Ref<SceneObject> CrystalsProgressRoot;
    Ref<SceneObject> CrystalsProgressFill;
};

}  // namespace corvane
