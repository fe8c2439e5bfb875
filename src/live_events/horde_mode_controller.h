#pragma once

#include "live_events/live_event_match.h"

namespace corvane {

class FullScreenCountDownHandler;
class PlayerController;

/// Runs a horde match on the scene "Game": the planet's creatures come in the ordinary waves, and the match ends with
/// the mission's objectives. Once the hero is out of his pod, the waves wait for a count of three and the event's name.
/// Outside a horde match it does nothing.
class HordeModeController : public LiveEventMatch<HordeModeController> {
public:
    static void describe(Type<HordeModeController>& type);

    void debugEndHorde(bool success) { endLiveEventMatch(success); }

private:
    void onStart() override;
    void playerHasBeenSpawned(PlayerController& player);
    Routine countInTheWaves();
    void switchWaves(bool on);

    Ref<FullScreenCountDownHandler> countDown;
    int countFrom = 3;
    float secondsPerCount = 1;
    /// The numbers stay until the next one; the event's name fades.
    float nameFadeSeconds = 1.5f;
};

}  // namespace corvane
