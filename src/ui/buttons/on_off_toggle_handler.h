#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// A switch with an on look and an off look. Content binds its button to `Toggle`.
class OnOffToggleHandler : public Component {
public:
    static void describe(Type<OnOffToggleHandler>& type);

    void SetToggle(bool value);
    void Toggle() { SetToggle(!currentState); }
    bool GetState() const { return currentState; }

private:
    Ref<SceneObject> ToggleOn;
    Ref<SceneObject> ToggleOff;
    bool currentState = false;
};

}  // namespace corvane
