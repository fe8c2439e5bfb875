/*
 * Gives the menu tutorials a small vocabulary for their steps: arming a control's button, showing
 * the hint and the hand, lifting controls out of the darkness and fading the background. The calls
 * pass through to the one TutorialManager instance and keep no state here. Those named "After"
 * start a routine on this component, which waits and only then places the hand or the hint box by
 * a rectangle.
 */
#include "campaign/tutorials/menu_tutorial.h"

#include "campaign/tutorials/tutorial_hand_handler.h"
#include "campaign/tutorials/tutorial_manager.h"
#include "campaign/tutorials/tutorial_step.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "shell/localization/localizer.h"

namespace corvane {

TutorialManager& MenuTutorial::overlay() { return *TutorialManager::Instance(); }

Button& MenuTutorial::buttonOf(const SceneObject& control) {
    // Inactive objects are searched too, so a button in a panel that is still hidden can be armed
    // before it appears. A control without one throws with its path.
    const Ref<Button> button = control.findInChildren<Button>(Search::InactiveToo);
    if (!button) throw std::runtime_error(control.path() + " has no button");
    return *button;
}

// The control must carry a UiRect, since the lookup's result is dereferenced directly.
const UiRect& MenuTutorial::rectOf(const SceneObject& control) { return *control.find<UiRect>(); }

void MenuTutorial::endOn(const SceneObject& control, Callback<> then) {
    TutorialStep::SetEndButton(buttonOf(control), std::move(then));
}

void MenuTutorial::showHint(const std::string& key) {
    SceneObject& hint = overlay().TutorialHint->object();
    hint.setActive(true);
    // Hosted by this tutorial and not by the hint box, so hiding the tutorial ends the fade
    // part-way.
    start(TutorialManager::FadeIn(hint.find<CanvasGroup>(), kHintFadeSeconds));
    overlay().SetHintText(Localizer::text(key));
}

void MenuTutorial::hideHint() { overlay().TutorialHint->object().setActive(false); }

void MenuTutorial::handOn() { overlay().TutorialHandHandler->object().setActive(true); }

void MenuTutorial::handOff() { overlay().TutorialHandHandler->object().setActive(false); }

void MenuTutorial::lift(SceneObject& control) { overlay().HighlightUIElement(control); }

void MenuTutorial::dropAll() { overlay().RemoveAllUIElementsFromHightlight(); }

void MenuTutorial::pulse() { overlay().FadeBackgroundOutIn(); }

void MenuTutorial::darken() {
    // Tutorials switch this object off when they end, so it has to be active again before a fade
    // can be seen.
    overlay().BackgroundFade->object().setActive(true);
    overlay().FadeBackgroundIn();
}

void MenuTutorial::handToAfterTheFrame(Ref<UiRect> target, Vec2 relativeOffset) {
    start(delayedHandMovement(target, relativeOffset));
}

void MenuTutorial::handToAfter(Ref<UiRect> target, float delay, Vec2 relativeOffset) {
    start(delayedHandMovement(target, delay, relativeOffset));
}

void MenuTutorial::hintAtAfterTheFrame(Ref<UiRect> target, Vec2 relativeOffset) {
    start(delayedTextHint(target, relativeOffset));
}

// The target comes as a Ref by value because the routine runs on after its caller has returned.
Routine MenuTutorial::delayedHandMovement(Ref<UiRect> target, Vec2 relativeOffset) {
    co_await endOfFrame();
    overlay().SetTutorialHand(*target, relativeOffset);
}

Routine MenuTutorial::delayedHandMovement(Ref<UiRect> target, float delay, Vec2 relativeOffset) {
    co_await seconds(delay);
    // The rectangle is read after the wait, so the hand goes where the control is by then, for
    // example after a scroll.
    overlay().SetTutorialHand(*target, relativeOffset);
}

Routine MenuTutorial::delayedTextHint(Ref<UiRect> target, Vec2 relativeOffset) {
    co_await endOfFrame();
    overlay().SetTutorialHintRelativePosition(*target, relativeOffset);
}

}  // namespace corvane
