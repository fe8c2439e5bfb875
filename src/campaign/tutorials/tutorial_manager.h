#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/vector.h"
#include "state/util/scene_singleton.h"

namespace corvane {

class CanvasGroup;
class Image;
class Text;
class TutorialHandHandler;
class Typewriter;
class UiRect;

CORVANE_ENUM(ETutorialHintPortraitSide, HINT_PORTRAIT_SIDE_LEFT, HINT_PORTRAIT_SIDE_RIGHT);

/// The menu's tutorial overlay: a dark fade that blocks the menu, single controls lifted above it so that only they
/// take taps, a hint box where the robot types a hint, and the pointing hand. The menu's tutorials run their steps on
/// it. It starts afresh with the scene: nothing lifted, the fade clear.
class TutorialManager : public SceneSingleton<TutorialManager> {
public:
    static void describe(Type<TutorialManager>& type);

    /// The draw order of a lifted control, the "IngameTutorial" layer: above the fade and every popup, below the hand.
    static constexpr int kLiftedOrder = 250;

    /// Dims the menu over two seconds, from wherever the fade stands.
    void FadeBackgroundIn();
    void FadeBackgroundOut();
    /// One pulse: clear, then dark again.
    void FadeBackgroundOutIn();
    void updateBackgroundFade(float value);
    float fadeValue() const { return currentFadeValue; }

    /// Puts a control above the fade. One that draws on a canvas of its own already is left as it is.
    void HighlightUIElement(SceneObject& target);
    /// Gives a lifted control back its place in the menu; others are left as they are.
    void RemoveUIElementFromHightlight(SceneObject& target);
    void RemoveAllUIElementsFromHightlight();
    const std::vector<Ref<SceneObject>>& highlighted() const { return highlightedObjects; }

    void SetTutorialHand(const UiRect& target) { SetTutorialHand(target, {}); }
    void SetTutorialHand(const UiRect& target, Vec2 relativeOffset);
    /// Types the text into the hint box from the start.
    void SetHintText(const std::string& text);
    /// Places the hint box at the target's centre, moved by `relativeOffset` times the hint box's own size.
    void SetTutorialHintRelativePosition(const UiRect& target, Vec2 relativeOffset);
    /// Mirrors the robot and the text to the given side. The layout of the scene is the left side's.
    void SetPortraitSide(ETutorialHintPortraitSide side);

    /// Fades a canvas group in from nothing, on game time. The caller hosts it.
    static Routine FadeIn(Ref<CanvasGroup> target, float time);
    /// Waits, then fades a canvas group out and hides its object.
    static Routine DelayedFadeOut(Ref<CanvasGroup> target, float time, float delay);
    void fadeClicked();

    Ref<TutorialHandHandler> TutorialHandHandler;
    Ref<Image> BackgroundFade;
    Ref<Image> TutorialHint;
    /// Set by the designer; no step points them.
    Ref<Image> UpperHintArrow, LowerHintArrow, LeftHintArrow, RightHintArrow;
    Ref<Text> TextHint;
    Ref<SceneObject> RobotFrameRoot, RobotImage;
    ETutorialHintPortraitSide CurrentPortraitSide = ETutorialHintPortraitSide::HINT_PORTRAIT_SIDE_LEFT;
    /// Optional, and set by nothing in the game: what a tap on the fade does.
    Callback<> onFadeClicked;

private:
    static constexpr float minFadeValue = 0;
    static constexpr float maxFadeValue = 0.7f;
    static constexpr float animLength = 2;

    void onCreate() override;
    void fadeTowards(float target, Callback<> then);

    float DefaultHintTextLeftValue = 0;
    float DefaultRobotFrameX = 0;
    float DefaultRobotImageScaleX = 1;
    Ref<Typewriter> typewriter;
    std::vector<Ref<SceneObject>> highlightedObjects;
    float currentFadeValue = 0;
};

}  // namespace corvane
