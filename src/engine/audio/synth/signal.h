#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace corvane::synth {

constexpr int kSampleRate = 44100;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// One channel of samples, nominally within -1..1.
using Signal = std::vector<float>;

inline std::size_t samplesIn(double seconds) { return seconds > 0 ? std::llround(seconds * kSampleRate) : 0; }
inline float secondsIn(std::size_t samples) { return static_cast<float>(samples) / kSampleRate; }
inline float gainOfDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }
inline float ratioOfSemitones(float semitones) { return std::exp2(semitones / 12); }

/// Adds `part` to `mix` from sample `start` on, lengthening `mix` if need be.
inline void mixInto(Signal& mix, const Signal& part, std::size_t start, float gain) {
    if (mix.size() < start + part.size()) mix.resize(start + part.size());
    float* to = mix.data() + start;
    for (const float sample : part) *to++ += sample * gain;
}

}  // namespace corvane::synth
