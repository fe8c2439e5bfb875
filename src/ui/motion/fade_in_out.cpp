/*
 * Keeps its progress in the overlay's own alpha, which each routine reads back and steps every
 * frame. `open` clears the overlay when it appears, while `Fade` starts a `dip` to black and back.
 * Dips take turns through `fading`, and `lastFade` tells whether the latest one still runs.
 */
#include "ui/motion/fade_in_out.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"

namespace corvane {
namespace {

/// Alpha a second.
constexpr float kOpeningSpeed = 3;

}  // namespace

void FadeInOut::describe(Type<FadeInOut>& type) {
    DESCRIBE_FIELDS(type, image);
    DESCRIBE_STATE(type, fading);
}

Image& FadeInOut::overlay() {
    if (!image) image = find<Image>();
    return *image;
}

void FadeInOut::setDarkness(float alpha) { overlay().setColor(Color::black().withAlpha(alpha)); }

void FadeInOut::onEnable() {
    if (overlay().alpha() > 0) start(open());
}

Routine FadeInOut::open() {
    setDarkness(1);
    // Full black is held for two frames before clearing begins, which then takes about a third of
    // a second.
    co_await nextFrame();
    co_await nextFrame();
    while (overlay().alpha() > 0) {
        setDarkness(overlay().alpha() - kOpeningSpeed * Time::unscaledDelta());
        co_await nextFrame();
    }
    setDarkness(0);
}

void FadeInOut::Fade(float fadeTime, Callback<> midFadeAction, Callback<> endFadeAction, Ref<Component> owner) {
    // A fade that ended with its host could not clear the flag.
    if (!lastFade) fading = false;
    Component& host = owner ? *owner : *this;
    lastFade = host.start(dip(fadeTime, std::move(midFadeAction), std::move(endFadeAction)));
}

Routine FadeInOut::dip(float fadeTime, Callback<> midFadeAction, Callback<> endFadeAction) {
    // A later dip waits here until the one before it has cleared the flag on its last line.
    co_await until([this] { return !fading; });
    fading = true;
    while (overlay().alpha() < 1) {
        // Goes on from the present alpha, so an overlay that is already half black needs only half
        // of `fadeTime`.
        setDarkness(overlay().alpha() + Time::unscaledDelta() / fadeTime);
        co_await nextFrame();
    }
    setDarkness(1);
    // Leaves a frame at full black before `midFadeAction` does its work.
    co_await nextFrame();
    midFadeAction();
    co_await nextFrame();
    while (overlay().alpha() > 0) {
        setDarkness(overlay().alpha() - Time::unscaledDelta() / fadeTime);
        // The test holds on every frame below half, so the exchange empties the callback to run it
        // once. Later frames call an empty one, which must stay harmless.
        if (overlay().alpha() < 0.5f) std::exchange(endFadeAction, nullptr)();
        co_await nextFrame();
    }
    setDarkness(0);
    fading = false;
}

}  // namespace corvane
