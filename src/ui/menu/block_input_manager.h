#pragma once

#include "state/util/scene_singleton.h"

namespace corvane {

/// Holds the overlay that a feature activates to keep every tap from the menu for a while.
class BlockInputManager : public SceneSingleton<BlockInputManager> {
public:
    static void describe(Type<BlockInputManager>& type);

    Ref<SceneObject> blockInputObject;
};

}  // namespace corvane
