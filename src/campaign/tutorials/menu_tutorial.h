#pragma once

#include <string>

#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace corvane {

class Button;
class TutorialManager;
class UiRect;

/// The base of the menu's scripted tutorials. Each sits on an inactive object of the menu scene and begins when its
/// starter activates it; its steps name the menu's own controls. Here are the moves that every step is made of, on the
/// scene's `TutorialManager`. The waits run on the tutorial's own object, so they end when it is hidden.
class MenuTutorial : public Component {
protected:
    static constexpr float kHintFadeSeconds = 0.5f;

    static TutorialManager& overlay();
    /// The first button on the control or below it.
    static Button& buttonOf(const SceneObject& control);
    static const UiRect& rectOf(const SceneObject& control);
    /// Has `then` run on the control's next tap, beside what the control does anyway.
    void endOn(const SceneObject& control, Callback<> then);

    /// Shows the hint box, fades it in and types the text of the key.
    void showHint(const std::string& key);
    void hideHint();
    static void handOn();
    static void handOff();
    static void lift(SceneObject& control);
    static void dropAll();
    static void pulse();
    /// Shows the fade and darkens it.
    static void darken();

    /// Waits for this frame's layout before the hand moves.
    void handToAfterTheFrame(Ref<UiRect> target, Vec2 relativeOffset = {});
    void handToAfter(Ref<UiRect> target, float delay, Vec2 relativeOffset = {});
    void hintAtAfterTheFrame(Ref<UiRect> target, Vec2 relativeOffset);

private:
    Routine delayedHandMovement(Ref<UiRect> target, Vec2 relativeOffset);
    Routine delayedHandMovement(Ref<UiRect> target, float delay, Vec2 relativeOffset);
    Routine delayedTextHint(Ref<UiRect> target, Vec2 relativeOffset);
};

}  // namespace corvane
