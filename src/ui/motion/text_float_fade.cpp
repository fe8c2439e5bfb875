/*
 * Runs one tween from 0 to 1 whose value drives both the rise and the fade, and whose end calls
 * completeTween(). Animate() takes the object's present position as the start of the rise.
 */
#include "ui/motion/text_float_fade.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace corvane {
namespace {

constexpr TweenTiming kRise{.seconds = 2, .ease = Ease::InOutSine};
constexpr float kOpaqueShare = 0.7f;

}  // namespace

void TextFloatFade::describe(Type<TextFloatFade>& type) {
    DESCRIBE_FIELDS(type, text, maxPositionOffset);
    DESCRIBE_METHODS(type, Animate);
}

void TextFloatFade::Animate() {
    initialPosition = object().localPosition();
    tween(this).stop();
    tween(this)
        .value(0, 1, {this, &TextFloatFade::updateTween})
        .timing(kRise)
        .then({this, &TextFloatFade::completeTween});
}

void TextFloatFade::updateTween(float value) {
    object().setLocalPosition(initialPosition + maxPositionOffset * value);
    // The fade fills the last 0.3 of the value: at 0.85 alpha is 0.5, and at 1 it is 0.
    text->setAlpha(1 - inverseLerp(kOpaqueShare, 1, value));
}

}  // namespace corvane
