#pragma once

#include <algorithm>

#include "engine/audio/synth/signal.h"

namespace corvane::synth {

/// A two-pole state-variable filter, which stays stable while it is being retuned.
class Filter {
public:
    static constexpr float kFlat = 0.707f;

    Filter() = default;
    explicit Filter(float hertz, float resonance = kFlat) { tune(hertz, resonance); }

    void tune(float hertz, float resonance) {
        slope = std::tan(kTurn / 2 * std::clamp(hertz, kLowest, kHighest) / kSampleRate);
        damping = 1 / resonance;
        scale = 1 / (1 + slope * (slope + damping));
    }

    float lowpass(float input) { return step(input).low; }
    float bandpass(float input) { return step(input).band * damping; }
    float highpass(float input) {
        const auto [low, band] = step(input);
        return input - damping * band - low;
    }

private:
    static constexpr float kLowest = 10;
    static constexpr float kHighest = 0.45f * kSampleRate;
    /// Keeps the state of a filter fed with silence out of the slow subnormal range.
    static constexpr float kFloor = 1e-18f;

    struct Bands {
        float low, band;
    };

    Bands step(float input) {
        const float band = scale * (bandState + slope * (input + kFloor - lowState));
        const float low = lowState + slope * band;
        bandState = 2 * band - bandState + kFloor;
        lowState = 2 * low - lowState;
        return {low, band};
    }

    float slope = 0, damping = 1, scale = 1;
    float lowState = 0, bandState = 0;
};

}  // namespace corvane::synth
