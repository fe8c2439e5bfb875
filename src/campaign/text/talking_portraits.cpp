/*
 * Fades two stripes in and out together by tweening a single alpha, which starts from wherever the
 * bottom stripe stands. Showing first stops a waiting hide and a running fade; hiding waits out
 * its delay in a routine, fades to 0 and then deactivates both stripes.
 */
#include "campaign/text/talking_portraits.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace corvane {
namespace {

constexpr float animTime = 0.5f;

}  // namespace

void TalkingPortraits::describe(Type<TalkingPortraits>& type) {
    DESCRIBE_FIELDS(type, BottomStripe, TopStripe, BottomFadeText);
}

void TalkingPortraits::SetText(std::string text) { BottomFadeText->setText(std::move(text)); }

void TalkingPortraits::ShowTalkingHead() {
    pendingHide.stop();
    tween(this).stop();
    // Comes before the fade, because a completed hide has left both stripes inactive.
    setStripesActive(true);
    tween(this)
        .value(BottomStripe->alpha(), 1, {this, &TalkingPortraits::updateStripes})
        .seconds(animTime)
        .ease(Ease::OutCubic);
}

void TalkingPortraits::HideTalkingHead(float delay) {
    // Only one hide waits at a time, so a second call starts the delay afresh.
    pendingHide.stop();
    pendingHide = start(hideAfter(delay));
}

Routine TalkingPortraits::hideAfter(float delay) {
    co_await realSeconds(delay);
    tween(this).stop();
    tween(this)
        .value(BottomStripe->alpha(), 0, {this, &TalkingPortraits::updateStripes})
        .seconds(animTime)
        .ease(Ease::InCubic)
        .then({this, &TalkingPortraits::hideAnimationCompleted});
}

void TalkingPortraits::updateStripes(float value) {
    BottomStripe->setAlpha(value);
    TopStripe->setAlpha(value);
}

void TalkingPortraits::setStripesActive(bool active) {
    BottomStripe->object().setActive(active);
    TopStripe->object().setActive(active);
}

}  // namespace corvane
