#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvane {

class Text;

/// The screen that ends a live-event match: whether the hero held out, how long it took, how many fell, and the way
/// back to the events.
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
    Ref<SceneObject> lostVerdict;
    Ref<Text> timeText;
    Ref<Text> killsText;
    Ref<Text> bestTimeText;
    std::vector<Ref<SceneObject>> objectsToHide;

    bool isShown = false;
    bool isSuccess = false;
};

}  // namespace corvane
