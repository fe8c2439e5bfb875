/*
 * Plays a text's scale and alpha through two phases, by tweens that call back into this component,
 * which passes the values on to one canvas group. Both phases are queued together when a text is
 * set. The second is delayed by the length of the first, so they run in sequence without a
 * completion step.
 */
#include "ui/timers/full_screen_count_down_handler.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace corvane {

void FullScreenCountDownHandler::describe(Type<FullScreenCountDownHandler>& type) {
    DESCRIBE_FIELDS(type, CanvasGroupForAlphaAndScaleChange, TextElement, TextElementOutline, StartScale, StandardScale,
                    EndScale, StartAlpha, StandardAlpha, EndAlpha, StartToStandardScaleEaseType,
                    StandardToEndScaleEaseType, StartToStandardTime, StandardToEndTime);
}

void FullScreenCountDownHandler::AnimateCounter(const std::string& textToShow) {
    // Tweens left from the previous text would otherwise go on writing scale and alpha against the
    // new ones.
    tween(this).stop();
    TextElement->setText(textToShow);
    if (TextElementOutline) TextElementOutline->setText(textToShow);

    const Callback<float> scale{this, &FullScreenCountDownHandler::ScaleUpdate};
    const Callback<float> alpha{this, &FullScreenCountDownHandler::AlphaUpdate};
    if (StartToStandardTime > 0) {
        const TweenTiming arrival{.seconds = StartToStandardTime};
        tween(this).value(StartScale, StandardScale, scale).timing(arrival).ease(StartToStandardScaleEaseType);
        tween(this).value(StartAlpha, StandardAlpha, alpha).timing(arrival);
    }
    if (StandardToEndTime > 0) {
        // With the default times the exit runs from 0.5 s to 1 s. With an arrival time of 0 it
        // starts at once, from the standard look.
        const TweenTiming exit{.seconds = StandardToEndTime, .delay = StartToStandardTime};
        tween(this).value(StandardScale, EndScale, scale).timing(exit).ease(StandardToEndScaleEaseType);
        tween(this).value(StandardAlpha, EndAlpha, alpha).timing(exit);
    }
}

void FullScreenCountDownHandler::SetTextColor(Color color) { TextElement->setColor(color); }

void FullScreenCountDownHandler::ScaleUpdate(float value) {
    CanvasGroupForAlphaAndScaleChange->object().setLocalScale(Vec3::one() * value);
}

void FullScreenCountDownHandler::AlphaUpdate(float value) { CanvasGroupForAlphaAndScaleChange->setAlpha(value); }

}  // namespace corvane
