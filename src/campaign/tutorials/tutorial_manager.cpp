/*
 * Draws the menu's tutorial overlay by changing scene objects in place, while the tutorials decide
 * what comes when. The fade is a tween whose running value is kept, so a new fade can take over
 * from an unfinished one. A lift gives a control a canvas of its own and records it in a list;
 * taking it down needs that record. Hint and hand placement first settle the layout, because both
 * read rectangles that may have just changed. The two alpha routines do nothing until a caller
 * hosts them.
 */
#include "campaign/tutorials/tutorial_manager.h"

#include "campaign/text/typewriter.h"
#include "campaign/tutorials/tutorial_hand_handler.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_queue.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"

namespace corvane {

void TutorialManager::describe(Type<TutorialManager>& type) {
    DESCRIBE_FIELDS(type, TutorialHandHandler, BackgroundFade, TutorialHint, UpperHintArrow, LowerHintArrow,
                    LeftHintArrow, RightHintArrow, TextHint, RobotFrameRoot, RobotImage);
    DESCRIBE_METHODS(type, fadeClicked);
    DESCRIBE_STATE(type, currentFadeValue, CurrentPortraitSide);
}

void TutorialManager::onCreate() {
    // Fetched before the early return, so hint texts work even where the portrait parts are not
    // set.
    typewriter = TutorialHint->findInChildren<Typewriter>(Search::InactiveToo);
    if (!TextHint || !RobotFrameRoot || !RobotImage) return;
    // These x values and the scale are read once, before any mirroring. SetPortraitSide always
    // starts from them.
    DefaultHintTextLeftValue = TextHint->find<UiRect>()->anchoredPosition().x;
    DefaultRobotFrameX = RobotFrameRoot->find<UiRect>()->anchoredPosition().x;
    DefaultRobotImageScaleX = RobotImage->localScale().x;
}

void TutorialManager::FadeBackgroundIn() { fadeTowards(maxFadeValue, {}); }

void TutorialManager::FadeBackgroundOut() { fadeTowards(minFadeValue, {}); }

// The second fade starts when the first completes, so a pulse from full dark takes 2 + 2 seconds.
void TutorialManager::FadeBackgroundOutIn() { fadeTowards(minFadeValue, {this, &TutorialManager::FadeBackgroundIn}); }

void TutorialManager::fadeTowards(float target, Callback<> then) {
    // Only one fade may drive the value. The new one starts at currentFadeValue, so turning back
    // at 0.4 goes on from 0.4 without a jump.
    tween(this).stop();
    tween(this)
        .value(currentFadeValue, target, {this, &TutorialManager::updateBackgroundFade})
        .seconds(animLength)
        .ease(Ease::OutCubic)
        .then(std::move(then));
}

void TutorialManager::updateBackgroundFade(float value) {
    BackgroundFade->setColor(Color{0, 0, 0, value});
    currentFadeValue = value;
}

void TutorialManager::HighlightUIElement(SceneObject& target) {
    // This also makes a second lift of the same control do nothing, since the canvas added by the
    // first is found here. The list therefore holds only canvases added by this class, each once.
    if (target.find<Canvas>()) return;
    target.add<Canvas>()->order = kLiftedOrder;
    highlightedObjects.push_back(&target);
}

void TutorialManager::RemoveUIElementFromHightlight(SceneObject& target) {
    const auto lifted = std::ranges::find(highlightedObjects, Ref<SceneObject>(&target));
    // A control that was not lifted here keeps its canvas, which is its own.
    if (lifted == highlightedObjects.end()) return;
    highlightedObjects.erase(lifted);
    if (const Ref<Canvas> canvas = target.find<Canvas>()) destroyNow(canvas);
    LayoutQueue::add(target);
}

void TutorialManager::RemoveAllUIElementsFromHightlight() {
    while (!highlightedObjects.empty()) {
        // Held as a copy, because the call below erases the list's first entry. That erasure is
        // also what moves the loop on; an object destroyed while lifted has its entry erased here
        // instead.
        const Ref<SceneObject> first = highlightedObjects.front();
        if (first) {
            RemoveUIElementFromHightlight(*first);
        } else {
            highlightedObjects.erase(highlightedObjects.begin());
        }
    }
}

void TutorialManager::SetTutorialHand(const UiRect& target, Vec2 relativeOffset) {
    // A control that has just been shown has its place only once the layout has run.
    Ui::settleLayout();
    TutorialHandHandler->TweenUIPosition(target, relativeOffset);
}

void TutorialManager::SetHintText(const std::string& text) { typewriter->setText(text); }

void TutorialManager::SetTutorialHintRelativePosition(const UiRect& target, Vec2 relativeOffset) {
    Ui::settleLayout();
    const Vec2 hintSize = TutorialHint->find<UiRect>()->size();
    // Worked out in the target's local space, then turned into a world position. With a hint of
    // 400 by 200, an offset of {-0.3, -1.5} moves it 120 to the left and 300 down.
    const Vec2 local = target.rect().center() + hintSize * relativeOffset;
    TutorialHint->object().setPosition(target.object().toWorld({local.x, local.y, 0}));
}

void TutorialManager::SetPortraitSide(ETutorialHintPortraitSide side) {
    if (!TextHint || !RobotFrameRoot || !RobotImage) return;
    CurrentPortraitSide = side;
    if (side != ETutorialHintPortraitSide::HINT_PORTRAIT_SIDE_LEFT &&
        side != ETutorialHintPortraitSide::HINT_PORTRAIT_SIDE_RIGHT) {
        return;
    }
    // The sign is applied to the stored left-side values, not the current ones, so asking for the
    // same side twice changes nothing. A default x of 120 gives -120 on the right.
    const float sign = side == ETutorialHintPortraitSide::HINT_PORTRAIT_SIDE_RIGHT ? -1 : 1;
    const Ref<UiRect> text = TextHint->find<UiRect>();
    text->setAnchoredPosition({sign * DefaultHintTextLeftValue, text->anchoredPosition().y});
    const Ref<UiRect> frame = RobotFrameRoot->find<UiRect>();
    frame->setAnchoredPosition({sign * DefaultRobotFrameX, frame->anchoredPosition().y});
    const Vec3 scale = RobotImage->localScale();
    RobotImage->setLocalScale({sign * DefaultRobotImageScaleX, scale.y, scale.z});
}

Routine TutorialManager::FadeIn(Ref<CanvasGroup> target, float time) {
    target->setAlpha(0);
    const float start = Time::now();
    while (target->alpha() != 1) {
        // A time of zero or less fills the group in the first pass and avoids the division. The
        // loop ends only when the alpha reads back as exactly 1.
        target->setAlpha(time > 0 ? (Time::now() - start) / time : 1);
        co_await nextFrame();
    }
}

Routine TutorialManager::DelayedFadeOut(Ref<CanvasGroup> target, float time, float delay) {
    co_await seconds(delay);
    // Set after the delay, so a group that was partly faded in the meantime starts its fade-out
    // from full.
    target->setAlpha(1);
    const float start = Time::now();
    while (target->alpha() != 0) {
        target->setAlpha(time > 0 ? 1 - (Time::now() - start) / time : 0);
        co_await nextFrame();
    }
    target->object().setActive(false);
}

void TutorialManager::fadeClicked() { onFadeClicked(); }

}  // namespace corvane
