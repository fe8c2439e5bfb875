#pragma once

#include "live_events/live_event_match.h"

namespace corvane {

/// Runs a horde match on the scene "Game": the planet's creatures come in the ordinary waves, and the match ends with
/// the mission's objectives. Outside a horde match it does nothing.
class HordeModeController : public LiveEventMatch<HordeModeController> {
public:
    static void describe(Type<HordeModeController>& type);

    void debugEndHorde(bool success) { endLiveEventMatch(success); }

private:
    void onStart() override;
};

}  // namespace corvane
