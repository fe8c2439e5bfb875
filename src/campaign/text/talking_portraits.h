#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

class CanvasGroup;
class Text;

/// The mission's dialogue bar: two stripes, with a portrait and a line of text. Its fades run on game time.
class TalkingPortraits : public Component {
public:
    static void describe(Type<TalkingPortraits>& type);

    void SetText(std::string text);
    /// Also cancels a hide that is waiting.
    void ShowTalkingHead();
    /// `delay` is in real seconds.
    void HideTalkingHead(float delay);

private:
    void onCreate() override { updateStripes(0); }

    Routine hideAfter(float delay);
    void updateStripes(float value);
    void hideAnimationCompleted() { setStripesActive(false); }
    void setStripesActive(bool active);

    Ref<CanvasGroup> BottomStripe;
    Ref<CanvasGroup> TopStripe;
    Ref<Text> BottomFadeText;
    RoutineHandle pendingHide;
};

}  // namespace corvane
