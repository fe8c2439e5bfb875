#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace corvane {

class CanvasGroup;
class Text;

/// A large text in the middle of the screen that settles from its start look to its standard one, and then goes on to
/// its end look: a countdown's numbers, or a wave's banner.
class FullScreenCountDownHandler : public Component {
public:
    static void describe(Type<FullScreenCountDownHandler>& type);

    /// Replaces the running animation. A phase without time is left out.
    void AnimateCounter(const std::string& textToShow);

    void SetStartScale(float scale) { StartScale = scale; }
    void SetStandardScale(float scale) { StandardScale = scale; }
    void SetEndScale(float scale) { EndScale = scale; }
    void SetStartAlpha(float alpha) { StartAlpha = alpha; }
    void SetStandardAlpha(float alpha) { StandardAlpha = alpha; }
    void SetEndAlpha(float alpha) { EndAlpha = alpha; }
    void SetStartToStandardTime(float time) { StartToStandardTime = time; }
    void SetStandardToEndTime(float time) { StandardToEndTime = time; }
    float GetEndAlpha() const { return EndAlpha; }
    float GetStandardToEndTime() const { return StandardToEndTime; }
    void SetStartToStandardScaleEaseType(Ease ease) { StartToStandardScaleEaseType = ease; }
    void SetStandardToEndScaleEaseType(Ease ease) { StandardToEndScaleEaseType = ease; }
    /// The outline keeps its colour.
    void SetTextColor(Color color);

private:
    void ScaleUpdate(float value);
    void AlphaUpdate(float value);

    Ref<CanvasGroup> CanvasGroupForAlphaAndScaleChange;
    Ref<Text> TextElement;
    /// Optional.
    Ref<Text> TextElementOutline;
    float StartScale = 2, StandardScale = 1, EndScale = 1;
    float StartAlpha = 1, StandardAlpha = 1, EndAlpha = 0;
    Ease StartToStandardScaleEaseType = Ease::InQuad, StandardToEndScaleEaseType = Ease::InQuad;
    float StartToStandardTime = 0.5f, StandardToEndTime = 0.5f;
};

}  // namespace corvane
