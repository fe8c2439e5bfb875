/*
 * Synthesises one layer, either as a stroke with an envelope or as a drone that loops. In both
 * cases `render` draws samples from an oscillator, sends them through drive and filters, and
 * scales the outcome to the layer's gain. Pitch and filters are set at sample 0 and then at
 * intervals, so they are in place before the first sample is shaped. Noise and starting phases
 * come from a generator seeded by the caller. The oscillator and the shaper refer to the layer
 * without copying it, so it must outlive them.
 */
#include "engine/audio/synth/voice.h"

#include <algorithm>
#include <array>

#include "engine/audio/synth/filter.h"
#include "engine/core/random.h"

namespace corvane::synth {
namespace {

/// Pitch and filters are retuned once in this many samples.
constexpr std::size_t kControlPeriod = 16;
/// How many times a decay falls by the factor e before it ends.
constexpr float kDecaySteepness = 4.5f;
constexpr float kDroneOverlap = 0.08f;
constexpr float kRumbleLeak = 0.985f;
constexpr float kRumbleStep = 0.12f;
constexpr float kCrackleLeak = 0.975f;
constexpr float kFaded = 1e-5f;
// In cycles a sample, just under the half at which a tone would fold back: 0.45 * 44100 = 19845
// Hz.
constexpr float kFastestStep = 0.45f;
constexpr float kVowelResonance = 6;
constexpr float kBandResonance = 2;

using Formants = std::array<float, 3>;
constexpr Formants kFormantGains{1, 0.8f, 0.4f};

Formants formantsOf(char vowel) {
    switch (vowel) {
        case 'e': return {480, 1900, 2550};
        case 'i': return {290, 2250, 2950};
        case 'o': return {480, 850, 2450};
        case 'u': return {320, 760, 2300};
        default: return {760, 1180, 2500};
    }
}

/// Rounds off the jump of a saw or square at phase 0, which would otherwise alias.
float edgeCorrection(float phase, float step) {
    // With a step of 0.1 this is -1 at phase 0, -0.25 at 0.05, 0.25 at 0.95 and close to 1 just
    // before the wrap. A saw, which jumps there from 1 to -1, so meets at 0 from both sides.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float wrapped(float phase) { return phase - std::floor(phase); }

float periodicWave(Wave wave, float phase, float step) {
    switch (wave) {
        case Wave::triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Wave::saw: return 2 * phase - 1 - edgeCorrection(phase, step);
        case Wave::square:
            // The fall at phase 0.5 is the same jump the other way, hence a second correction,
            // half a cycle on and with the opposite sign.
            return (phase < 0.5f ? 1 : -1) + edgeCorrection(phase, step) - edgeCorrection(wrapped(phase + 0.5f), step);
        default: return std::sin(kTurn * phase);
    }
}

bool isNoise(Wave wave) { return wave == Wave::noise || wave == Wave::rumble || wave == Wave::crackle; }

class Oscillator {
public:
    Oscillator(const SoundLayer& played, unsigned seed) : layer(played), random(seed) {
        const float spread = ratioOfSemitones(layer.detune / 100);
        unison = {{1, 0}};
        // A detune of 20 cents gives the ratios 1.0116 and 1 / 1.0116. Random starting phases keep
        // the copies from setting out in step.
        if (layer.detune > 0) unison.insert(unison.end(), {{spread, random.value()}, {1 / spread, random.value()}});
    }

    /// `step` is the frequency in cycles a sample.
    float next(float step, float envelope) { return isNoise(layer.wave) ? nextNoise(step) : nextTone(step, envelope); }

private:
    struct Copy {
        float ratio, phase;
    };

    float draw() { return 2 * random.value() - 1; }

    float nextNoise(float step) {
        if (layer.wave == Wave::noise) return draw();
        // Carrying over 0.985 of the last value favours the low frequencies. The sum stays within
        // 0.12 / 0.015 = 8, and `applyEnvelope` later brings it to the right strength.
        if (layer.wave == Wave::rumble) return stored = stored * kRumbleLeak + draw() * kRumbleStep;

        // A pop shrinks to 0.975 of itself with every sample; from 1 it takes some 455 samples to
        // fall below 1e-5, where it is set to 0.
        stored = stored < kFaded ? 0 : stored * kCrackleLeak;
        // The pitch sets how often pops begin: at 20 Hz the chance is 20 / 44100 a sample, about
        // 20 pops a second.
        if (random.chance(step)) stored = random.range(0.5f, 1.0f);
        return stored * draw();
    }

    float nextTone(float step, float envelope) {
        float bend = 0;
        if (layer.fm.depth != 0) {
            // Phases count cycles, so the depth, an angle in radians, is divided by a turn: a
            // depth of 2 bends the phase by at most 0.32 of a cycle. The sum can leave 0..1, hence
            // the wrapping below.
            bend = std::sin(kTurn * modulator) * layer.fm.depth * envelope / kTurn;
            modulator = wrapped(modulator + step * layer.fm.rate);
        }
        float sum = 0;
        for (Copy& copy : unison) {
            sum += periodicWave(layer.wave, wrapped(copy.phase + bend), step * copy.ratio);
            copy.phase = wrapped(copy.phase + step * copy.ratio);
        }
        return sum / unison.size();
    }

    const SoundLayer& layer;
    RandomGenerator random;
    std::vector<Copy> unison;
    float modulator = 0;
    float stored = 0;
};

/// Drive and filters.
class Shaper {
public:
    explicit Shaper(const SoundLayer& played) : layer(played) {}

    /// Noise has no pitch of its own, so its filters follow `shift` in its place.
    void tune(float progress, float shift) {
        if (layer.lowpass) lowpass.tune(layer.lowpass.at(progress) * shift, layer.resonance);
        if (layer.highpass) highpass.tune(layer.highpass.at(progress) * shift, Filter::kFlat);
        if (layer.bandpass) bandpass.tune(layer.bandpass.at(progress) * shift, layer.resonance * kBandResonance);
        if (!layer.vowels.empty()) tuneMouth(progress);
    }

    // Drive comes first, so that the overtones it creates pass through the filters too.
    float shape(float sample) {
        if (layer.drive > 0) sample = std::tanh(sample * (1 + layer.drive));
        if (!layer.vowels.empty()) sample = speak(sample);
        if (layer.bandpass) sample = bandpass.bandpass(sample);
        if (layer.highpass) sample = highpass.highpass(sample);
        return layer.lowpass ? lowpass.lowpass(sample) : sample;
    }

private:
    void tuneMouth(float progress) {
        const std::size_t last = layer.vowels.size() - 1;
        const float place = std::min(progress, 1.0f) * last;
        const auto index = static_cast<std::size_t>(place);
        // For "ai" at progress 0.25 the first formant is 760 + 0.25 * (290 - 760) = 642.5 Hz. At
        // the end `index` is already the last letter, and the minimum keeps the next one from
        // running past it.
        const Formants from = formantsOf(layer.vowels[index]), to = formantsOf(layer.vowels[std::min(index + 1, last)]);
        for (std::size_t i = 0; i < mouth.size(); ++i)
            mouth[i].tune(std::lerp(from[i], to[i], place - index), kVowelResonance);
    }

    float speak(float sample) {
        float sum = 0;
        for (std::size_t i = 0; i < mouth.size(); ++i) sum += mouth[i].bandpass(sample) * kFormantGains[i];
        return sum;
    }

    const SoundLayer& layer;
    Filter lowpass, highpass, bandpass;
    std::array<Filter, kFormantGains.size()> mouth;
};

// Its slope is 0 at both ends, so a ramp begins and ends without a corner.
float smoothRamp(float progress) { return progress >= 1 ? 1 : progress * progress * (3 - 2 * progress); }

Signal envelopeOf(const SoundLayer& layer, float seconds) {
    Signal envelope(samplesIn(seconds));
    // Attack and release last at least one sample, because they are divisors below.
    const float attack = std::max(layer.attack * kSampleRate, 1.0f);
    const float release = std::max(layer.release * kSampleRate, 1.0f);
    // `attack` is a float, so for a stroke shorter than its attack the difference turns negative
    // instead of wrapping round, and the maximum makes it 1.
    const float decay = layer.decay > 0 ? layer.decay * kSampleRate : std::max(envelope.size() - attack, 1.0f);
    const float factor = std::exp(-kDecaySteepness / decay);

    double aboveSustain = 1 - layer.sustain;
    for (std::size_t i = 0; i < envelope.size(); ++i) {
        // Stopping at `kFaded` leaves an inaudible remainder and keeps the product from sinking
        // into ever smaller numbers.
        if (i > attack && aboveSustain > kFaded) aboveSustain *= factor;
        // Multiplying the ramps lets attack and release overlap in a short stroke. The first and
        // the last sample come out as 0, so the stroke starts and ends in silence.
        envelope[i] = static_cast<float>(layer.sustain + aboveSustain) * smoothRamp(i / attack) *
                      smoothRamp((envelope.size() - 1 - i) / release);
    }
    return envelope;
}

/// Scales the signal so that, weighted by the envelope, it has the strength `gain`; then applies the envelope.
void applyEnvelope(Signal& signal, const Signal& envelope, float gain) {
    double energy = 0, weight = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] *= envelope[i];
        energy += signal[i] * signal[i];
        weight += envelope[i] * envelope[i];
    }
    // Silence cannot be scaled to a strength, and the division below would be by zero.
    if (energy <= 0) return;
    // Under a flat envelope, a signal with a root mean square of 0.1 and a gain of 0.5 is scaled
    // by 0.5 * sqrt(1 / 0.01) = 5. Differences in level left by waves and filters are evened out
    // this way.
    const auto scale = static_cast<float>(gain * std::sqrt(weight / energy));
    for (float& sample : signal) sample *= scale;
}

Signal render(const SoundLayer& layer, const Signal& envelope, float seconds, float semitones, unsigned seed) {
    Oscillator oscillator(layer, seed);
    Shaper shaper(layer);
    const float glide = layer.glide > 0 ? layer.glide : seconds;

    Signal signal(envelope.size());
    float step = 0, swell = 1;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        if (i % kControlPeriod == 0) {
            const float time = secondsIn(i);
            const float wobble = layer.vibrato.depth * std::sin(kTurn * layer.vibrato.rate * time);
            const float shift = ratioOfSemitones(semitones + layer.transpose + wobble);
            // Once `time` has passed `glide`, the sweeps stay at their last point.
            step = std::min(layer.pitch.at(time / glide) * shift / kSampleRate, kFastestStep);
            // Swings between 1 and 1 - depth, starting at 1.
            swell = 1 - layer.tremolo.depth * (1 - std::cos(kTurn * layer.tremolo.rate * time)) / 2;
            shaper.tune(time / glide, isNoise(layer.wave) ? shift : 1);
        }
        signal[i] = shaper.shape(oscillator.next(step, envelope[i])) * swell;
    }
    // Crackle is nearly all gaps: at the strength of a tone its pops would tower over everything.
    applyEnvelope(signal, envelope, layer.wave == Wave::crackle ? layer.gain / 2 : layer.gain);
    return signal;
}

}  // namespace

Signal renderStroke(const SoundLayer& layer, float seconds, float semitones, unsigned seed) {
    return render(layer, envelopeOf(layer, seconds), seconds, semitones, seed);
}

// The flat envelope leaves out attack, decay and release. What is rendered beyond `length` is
// blended into the start: the first sample becomes signal[length], the natural successor of
// signal[length - 1], so the loop point is continuous. A very short loop is blended over its whole
// length.
Signal renderDrone(const SoundLayer& layer, float seconds, unsigned seed) {
    const std::size_t length = samplesIn(seconds);
    const std::size_t overlap = std::min(samplesIn(kDroneOverlap), length);
    Signal signal = render(layer, Signal(length + overlap, 1), seconds, 0, seed);
    for (std::size_t i = 0; i < overlap; ++i) {
        // Two stretches of noise add up by power, two of a tone by amplitude.
        const float power = isNoise(layer.wave) ? 0.5f : 1;
        const float in = static_cast<float>(i) / overlap;
        // Halfway through, the weights are 0.707 each for noise and 0.5 each for a tone.
        signal[i] = signal[i] * std::pow(in, power) + signal[length + i] * std::pow(1 - in, power);
    }
    signal.resize(length);
    return signal;
}

}  // namespace corvane::synth
