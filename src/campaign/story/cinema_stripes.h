#pragma once

#include "engine/scene/component.h"

namespace corvane {

class UiRect;

/// Two letterbox stripes that slide in and out over a second of real time, also while the game is paused.
class CinemaStripes : public Component {
public:
    static void describe(Type<CinemaStripes>& type);

    void Close() { animTarget = true; }
    void Open() { animTarget = false; }
    /// 0 is open, 1 closed.
    float progress() const { return animation; }

private:
    void onUpdate() override;

    Ref<UiRect> TopStripe, BottonStripe;
    float animation = 0;
    bool animTarget = false;
};

}  // namespace corvane
