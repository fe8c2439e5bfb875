#pragma once

#include "engine/scene/component.h"

namespace corvane {

class Text;

/// The HUD's clock, which runs while the hero is on the planet. It hides itself unless a timed star is still to be won.
class MissionTimerHandler : public Component {
public:
    static void describe(Type<MissionTimerHandler>& type);

    /// In seconds.
    float getTimeElapsed() const { return _timeElapsed; }

private:
    void onCreate() override;
    void onUpdate() override;

    Ref<Text> timerText;

    float _timeElapsed = 0;
    int shownSeconds = -1;
};

}  // namespace corvane
