#pragma once

#include "engine/scene/component.h"

namespace corvane {

class Text;

/// A label that marks a build as unfinished. Once its scene has been loaded it stays on screen for the run.
class WorkInProgressText : public Component {
public:
    static void describe(Type<WorkInProgressText>& type);

private:
    void onStart() override;
};

/// A panel of seven texts for the facts of a subscription. The store tells too little of a subscription to fill them
/// (neither when it was bought nor when it was cancelled), so the panel stays as the scene made it.
class SubscriptionDebug : public Component {
public:
    static void describe(Type<SubscriptionDebug>& type);

    void UpdateDebug() {}

private:
    Ref<Text> isSubscribed, isExpired, cancelDate, purchaseDate, isFreeTrial, remainedTime, revives;
};

/// Writes the frames a second on its text, smoothed over the last frames. It counts the frames drawn, so a paused or
/// slowed game shows the device's rate, not that of the game's time.
class FPSDisplay : public Component {
public:
    static void describe(Type<FPSDisplay>& type);

private:
    void onUpdate() override;

    Ref<Text> fpstext;
    /// Seconds; 0 before the first frame.
    float smoothFrameTime = 0;
};

}  // namespace corvane
