/*
 * Works on finished signals: adds echo and reverberation, filters the extremes of pitch, fits the
 * length and sets the level. Echo and reverberation never lengthen a signal, so room for their
 * tails must be there beforehand; `echoTail` tells how many seconds an echo needs. `matchLevel`
 * bends peaks under the ceiling, and gain or mixing after it can push them over again.
 */
#include "engine/audio/synth/effects.h"

#include <algorithm>
#include <array>

#include "engine/audio/synth/filter.h"

namespace corvane::synth {
namespace {

constexpr float kInaudibleEcho = 0.02f;
constexpr float kEchoCutoff = 4200;

// The lengths differ so that the lines' repeats fall at different moments and do not ring together
// at one pitch.
constexpr std::array<std::size_t, 6> kCombLengths{1123, 1291, 1433, 1559, 1709, 1867};
constexpr std::array<std::size_t, 3> kDiffuserLengths{563, 347, 131};
constexpr std::size_t kStereoSpread = 31;
constexpr float kRoomLowCut = 220;
constexpr float kRoomDamping = 0.35f;
constexpr float kDiffusion = 0.55f;
constexpr float kSixtyDecibelsDown = 0.001f;

constexpr float kSubsonicCutoff = 32;
constexpr float kTrebleCutoff = 10500;
constexpr float kFadeInSeconds = 0.001f;
constexpr float kFadeOutSeconds = 0.04f;

constexpr float kEarLowCut = 90;
constexpr float kEarPresence = 1500;
constexpr float kEarPresenceBoost = 0.6f;
// Too small to hear, but it keeps logarithms and divisions away from zero, and a decaying comb
// away from denormal numbers, which are slow to compute.
constexpr float kSilence = 1e-12f;

/// Samples above the knee are bent towards the ceiling. Bending more than `kMostOvershoot` would be heard as
/// distortion.
constexpr float kKnee = 0.5f;
constexpr float kMostOvershoot = 1.3f;

// Adds one recirculating delay line to `wet`. The feedback is chosen so that the sound has dropped
// by 60 decibels after `seconds`: a line of 0.05 seconds with a time of 1 second gets 0.708, which
// after 20 passes is 0.001. High notes fade sooner, because `damped` smooths each pass.
void addComb(Signal& wet, const Signal& dry, std::size_t length, float seconds) {
    const float feedback = std::pow(kSixtyDecibelsDown, secondsIn(length) / seconds);
    // Repeats with this feedback sum to a power of 1 / (1 - feedback²). Dividing that out, and
    // sharing among the combs, keeps a long reverberation from being louder than a short one.
    const float gain = std::sqrt((1 - feedback * feedback) / kCombLengths.size());
    Signal line(length);
    float damped = 0;
    for (std::size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 == length ? 0 : at + 1) {
        // The line is read before it is overwritten, so this is the sample from `length` steps
        // ago.
        wet[i] += line[at] * gain;
        damped += (line[at] - damped) * (1 - kRoomDamping) + kSilence;
        line[at] = dry[i] + damped * feedback;
    }
}

// An all-pass filter: it smears each echo into many without favouring any pitch. The output uses
// the value just stored in the line, so the order of the three steps matters.
void diffuse(Signal& signal, std::size_t length) {
    Signal line(length);
    std::size_t at = 0;
    for (float& sample : signal) {
        const float delayed = line[at];
        line[at] = sample + delayed * kDiffusion;
        sample = delayed - line[at] * kDiffusion;
        if (++at == length) at = 0;
    }
}

float limited(float sample) {
    const float size = std::abs(sample);
    if (size <= kKnee) return sample;
    constexpr float kRoom = kCeiling - kKnee;
    // The curve leaves the knee with slope 1, so there is no kink, and flattens out towards the
    // ceiling.
    return std::copysign(kKnee + kRoom * std::tanh((size - kKnee) / kRoom), sample);
}

}  // namespace

float echoTail(float delay, float feedback) {
    if (delay <= 0 || feedback <= 0) return 0;
    // Counts the repeats that are still audible: with feedback 0.5 there are 5, as the sixth is at
    // 0.016, so a delay of 0.3 gives 1.5 seconds. Feedback must be below 1.
    return delay * std::floor(std::log(kInaudibleEcho) / std::log(feedback));
}

void addEcho(Signal& signal, float delay, float feedback) {
    const std::size_t distance = samplesIn(delay);
    if (distance == 0) return;
    Filter dull(kEchoCutoff);
    // Going forwards in place, it reads samples that already hold echoes, so one pass yields all
    // the repeats, each duller than the last.
    for (std::size_t i = distance; i < signal.size(); ++i) signal[i] += dull.lowpass(signal[i - distance]) * feedback;
}

Signal reverberation(const Signal& dry, float seconds, int side) {
    Signal input = dry;
    Filter lowCut(kRoomLowCut);
    for (float& sample : input) sample = lowCut.highpass(sample);

    Signal wet(dry.size());
    // Side 1 gets slightly longer lines than side 0, so the two sides differ and the room sounds
    // wide.
    const std::size_t spread = side * kStereoSpread;
    for (const std::size_t length : kCombLengths) addComb(wet, input, length + spread, seconds);
    for (const std::size_t length : kDiffuserLengths) diffuse(wet, length + spread);
    return wet;
}

void soften(Signal& signal) {
    Filter subsonic(kSubsonicCutoff), treble(kTrebleCutoff);
    for (float& sample : signal) sample = treble.lowpass(subsonic.highpass(sample));
}

void foldIntoLoop(Signal& signal, std::size_t length) {
    // The tail is laid over the beginning, where it rings on when the loop jumps back. The
    // remainder lets a tail span several rounds: with length 100, sample 250 lands on 50.
    for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

void trimWithFades(Signal& signal, std::size_t length) {
    signal.resize(length);
    const std::size_t fadeIn = std::min(samplesIn(kFadeInSeconds), length);
    // A quarter at most, so that a short sound is not all fade.
    const std::size_t fadeOut = std::min(samplesIn(kFadeOutSeconds), length / 4);
    for (std::size_t i = 0; i < fadeIn; ++i) signal[i] *= static_cast<float>(i) / fadeIn;
    for (std::size_t i = 0; i < fadeOut; ++i) signal[length - 1 - i] *= static_cast<float>(i) / fadeOut;
}

// Gives the level of the loudest window in decibels, with lows cut and the upper range raised. The
// first channel sets the size, so no other may be longer.
float loudness(std::span<const Signal> channels, std::size_t window) {
    Signal power(channels.front().size());
    for (const Signal& channel : channels) {
        Filter lowCut(kEarLowCut), presence(kEarPresence);
        for (std::size_t i = 0; i < channel.size(); ++i) {
            const float body = lowCut.highpass(channel[i]);
            const float heard = body + kEarPresenceBoost * presence.highpass(body);
            power[i] += heard * heard;
        }
    }

    double energy = 0, most = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        // A running sum: the sample that leaves the window is taken off again. A sound lasting a
        // quarter of the window is still divided by all of it, and so counts as 6 decibels quieter
        // than a sustained one.
        energy += power[i] - (i >= window ? power[i - window] : 0);
        most = std::max(most, energy);
    }
    return static_cast<float>(10 * std::log10(most / (window * channels.size()) + kSilence));
}

void matchLevel(std::span<Signal> channels, float target, std::size_t window) {
    float peak = kSilence;
    for (const Signal& channel : channels)
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));

    // The second bound holds back sounds with sharp peaks, which stay below the target rather than
    // distort. One gain for all channels keeps the stereo balance.
    const float gain = std::min(gainOfDecibels(target - loudness(channels, window)), kCeiling * kMostOvershoot / peak);
    for (Signal& channel : channels)
        for (float& sample : channel) sample = limited(sample * gain);
}

}  // namespace corvane::synth
