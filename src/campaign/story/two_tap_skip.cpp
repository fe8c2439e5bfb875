/*
 * Arms a skip on one tap and confirms it on a later one, with SkipIntroStamp as the state that tap
 * sets and HideIntroTap clears.
 */
#include "campaign/story/two_tap_skip.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace corvane {
namespace {

/// A second tap sooner than this after the first is taken for the same one.
constexpr float kSkipLeastGap = 0.5f;
constexpr float kSkipArmedSeconds = 3;

}  // namespace

void TwoTapSkip::describe(Type<TwoTapSkip>& type) {
    DESCRIBE_FIELDS(type, hint);
    DESCRIBE_STATE(type, SkipIntroStamp);
}

bool TwoTapSkip::tap() {
    hint->object().setActive(true);
    const float now = Time::now();
    if (SkipIntroStamp <= 0) {
        SkipIntroStamp = now;
        hint->setColor(Color::white());
        tween(hint).fadeFrom(0).timing(IntroArgs);
        start(HideIntroTap());
        return false;
    }
    // Armed at 10, a tap at 10.5 is ignored and one at 10.6 skips. The stamp stays, so further
    // taps also skip until the wait ends.
    if (now - SkipIntroStamp <= kSkipLeastGap) return false;
    hint->object().setActive(false);
    return true;
}

Routine TwoTapSkip::HideIntroTap() {
    co_await realSeconds(kSkipArmedSeconds);
    SkipIntroStamp = -1;
    tween(hint).fadeTo(0).timing(IntroArgs);
}

}  // namespace corvane
