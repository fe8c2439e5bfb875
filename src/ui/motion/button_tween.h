#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// The press of a button: its target shrinks and grows back.
class ButtonTween : public Component {
public:
    static void describe(Type<ButtonTween>& type);

    void tweenButton() { start(press()); }

    /// Seconds for each way.
    float tweenTime = 0.15f;
    /// The share of the whole press after which a `DelayedButton` clicks.
    float tweenWait = 0.5f;

private:
    void onDisable() override;
    Routine press();

    Ref<SceneObject> tweenTarget;
};

}  // namespace corvane
