#pragma once

#include "engine/scene/component.h"

namespace corvane {

class Image;
class Text;

/// The player's stars against those that open the next chapter, on the galaxy map and on the results screen.
class StarCounterHandler : public Component {
public:
    static void describe(Type<StarCounterHandler>& type);

    /// Shows the player's stars at once.
    void updateStarCounter();
    /// Counts up to them from the number that is shown.
    void updateStarCounter(float fillDuration, float fillDelay);

private:
    void onEnable() override { _needUpdate = true; }
    void onUpdate() override;

    void setStarCounter(float value);

    Ref<Text> proceedToPlanetText;
    Ref<Text> starCounterText;
    Ref<Image> fillBar;
    int _starCount = 0;
    bool _needUpdate = true;
};

}  // namespace corvane
