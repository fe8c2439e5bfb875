#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvane {

class FailureScreenHandler;
class Text;

/// The screen that ends a live-event match: whether the hero held out, how long it took, how many fell, and the way
/// back to the events. A lost match shows the failure panel of a lost mission, with its retry and its way to the
/// menu, but with no revive on offer.
class LiveEventResultsScreen : public Component {
public:
    static void describe(Type<LiveEventResultsScreen>& type);

    /// Records the match in the profile and opens the screen. Once only: later calls do nothing.
    void showResults(bool success);
    /// Back to the menu, which opens on the events.
    void continuePressed();

private:
    void onStart() override;
    void recordMatch(bool success);
    void setHudShown(bool shown);

    Ref<SceneObject> wonVerdict;
    /// Only for a won match: a lost one leaves by the failure panel's own buttons.
    Ref<SceneObject> continueButton;
    /// A child of this screen.
    Ref<FailureScreenHandler> failureScreen;
    Ref<Text> timeText;
    Ref<Text> killsText;
    Ref<Text> bestTimeText;
    std::vector<Ref<SceneObject>> objectsToHide;

    bool isShown = false;
    bool isSuccess = false;
};

}  // namespace corvane
