#pragma once

#include "state/persistent.h"

namespace corvane {

/// Keeps the one dimmer that menus show while they wait for an answer from the platform.
class FadeManager : public Persistent<FadeManager> {
public:
    static void describe(Type<FadeManager>& type);

    /// Callers switch it on and off themselves.
    Ref<SceneObject> Fade;
};

}  // namespace corvane
