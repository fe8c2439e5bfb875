/*
 * Tallies frames by rounded rate, so a median needs no list of frames.
 */
#include "level/session/frame_rate_counter.h"

#include <algorithm>

#include "engine/core/maths.h"

namespace corvane {

void FrameRateCounter::onUpdate() {
    if (Time::unscaledDelta() <= 0) return;
    ++framesAtRate[std::min(roundToInt(1 / Time::unscaledDelta()), kHighestRate)];
    ++frames;
}

int FrameRateCounter::medianFrameRate() const {
    int rate = 0;
    // Stops at the first rate that covers half the frames.
    for (int counted = framesAtRate[0]; 2 * counted < frames;) counted += framesAtRate[++rate];
    return rate;
}

}  // namespace corvane
