#pragma once

#include "live_events/live_event_match.h"

namespace corvane {

// The boss-fight, coop and versus matches. The game schedules none of them yet, so each only knows its match and can
// end it.

class BossFightEventController : public LiveEventMatch<BossFightEventController> {
public:
    static void describe(Type<BossFightEventController>& type);

    void debugEndEvent(bool success) { endLiveEventMatch(success); }

private:
    void onStart() override { claimMatch("BOSSFIGHT"); }
};

class CoopEventController : public LiveEventMatch<CoopEventController> {
public:
    static void describe(Type<CoopEventController>& type);

    void DebugEndCoop(bool success) { endLiveEventMatch(success); }

private:
    void onStart() override { claimMatch("COOP"); }
};

class VersusModeController : public LiveEventMatch<VersusModeController> {
public:
    static void describe(Type<VersusModeController>& type);

    void DebugEnd(bool success) { endLiveEventMatch(success); }

private:
    void onStart() override { claimMatch("VERSUS"); }
};

}  // namespace corvane
