/*
 * Renders a recipe to 16-bit samples and writes samples as a WAV file. Layers or tracks are mixed
 * dry, lengthened with silence to hold the tails, given echo and reverb, softened, brought to
 * their final length and only then matched in level. `lengthOf` settles that final length without
 * rendering, for callers and for the render functions alike. Signals stay in floating point until
 * `synthesise` interleaves the channels.
 */
#include "engine/audio/synth/synthesiser.h"

#include <fstream>
#include <limits>
#include <stdexcept>

#include "engine/audio/synth/arrangement.h"
#include "engine/audio/synth/effects.h"

namespace corvane {
namespace {

using namespace synth;

/// An effect is matched by its loudest moment, a song by its whole length.
constexpr float kEffectLoudness = -17;
constexpr float kEffectWindow = 0.15f;
constexpr float kSongLoudness = -24;
/// The share of its room's decay time after which an effect is cut, by then some 40 dB down.
constexpr float kRoomTailShare = 0.6f;
/// Time for the filters to come to rest before a loop is folded.
constexpr float kSettleSeconds = 0.2f;

float roomTail(const SoundRecipe& recipe) { return recipe.reverb > 0 ? recipe.room : 0; }

std::vector<Signal> renderEffect(const SoundRecipe& effect) {
    Signal mix = mixLayers(effect);
    // `addEcho` works in place and needs room for its tail. The tails are summed here because the
    // reverb is fed with the repeats and rings on after them; `lengthOf` counts only the longer
    // one.
    mix.resize(mix.size() +
               samplesIn(echoTail(effect.echo.rate, effect.echo.depth) + roomTail(effect) + kSettleSeconds));
    addEcho(mix, effect.echo.rate, effect.echo.depth);
    if (effect.reverb > 0) mixInto(mix, reverberation(mix, effect.room, 0), 0, effect.reverb);
    soften(mix);

    const std::size_t length = samplesIn(lengthOf(effect));
    if (effect.loop > 0) {
        foldIntoLoop(mix, length);
    } else {
        trimWithFades(mix, length);
    }
    std::vector<Signal> channels{std::move(mix)};
    const std::size_t window = samplesIn(kEffectWindow);
    // A loop shorter than the window is measured over its own length. The level comes last because
    // the steps above change it.
    matchLevel(channels, kEffectLoudness + effect.level, effect.loop > 0 ? std::min(window, length) : window);
    return channels;
}

std::vector<Signal> renderSong(const SoundRecipe& song) {
    SongMix mix = mixTracks(song);
    const float delay = song.echo.rate * secondsPerBeat(song);
    mix.send.resize(mix.send.size() + samplesIn(echoTail(delay, song.echo.depth) + roomTail(song) + kSettleSeconds));
    // A copy, since the send without repeats is subtracted again below.
    Signal echoed = mix.send;
    addEcho(echoed, delay, song.echo.depth);

    const std::size_t length = samplesIn(lengthOf(song));
    std::vector<Signal> channels;
    for (Signal& side : mix.sides) {
        // The tracks are already there, each in its place; only their repeats are added.
        mixInto(side, echoed, 0, 1);
        mixInto(side, mix.send, 0, -1);
        // `channels` holds the sides finished so far, so its size is 0 for the first side and 1
        // for the second, which gives them different reverbs.
        if (song.reverb > 0)
            mixInto(side, reverberation(echoed, song.room, static_cast<int>(channels.size())), 0, song.reverb);
        soften(side);
        foldIntoLoop(side, length);
        channels.push_back(std::move(side));
    }
    matchLevel(channels, kSongLoudness + song.level, length);
    return channels;
}

// Puts the lowest byte first whatever the host's own order: 44100 (0xAC44) in four bytes becomes
// 44 AC 00 00.
void writeLittleEndian(std::ostream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
}

}  // namespace

float lengthOf(const SoundRecipe& recipe) {
    if (recipe.isSong()) return lengthOfSong(recipe);
    // The tails of a loop are folded back into it, so they add no time.
    if (recipe.loop > 0) return recipe.loop;
    // With an echo tail of 0.3 and a room of 0.8, the effect lasts max(0.3, 0.8 * 0.6) = 0.48
    // seconds beyond its layers.
    return endOfLayers(recipe.layers) +
           std::max(echoTail(recipe.echo.rate, recipe.echo.depth), roomTail(recipe) * kRoomTailShare);
}

Samples synthesise(const SoundRecipe& recipe) {
    if (samplesIn(lengthOf(recipe)) == 0) return {};

    const std::vector<Signal> channels = recipe.isSong() ? renderSong(recipe) : renderEffect(recipe);
    Samples samples{static_cast<int>(channels.size())};
    samples.values.reserve(channels.size() * channels.front().size());
    for (std::size_t i = 0; i < channels.front().size(); ++i) {
        for (const Signal& channel : channels) {
            // `matchLevel` keeps samples within `kCeiling`, so values reach at most about 0.74 *
            // 32767 = 24248 and fit the cast.
            const long value = std::lrint(channel[i] * std::numeric_limits<std::int16_t>::max());
            samples.values.push_back(static_cast<std::int16_t>(value));
        }
    }
    return samples;
}

void writeWav(const Samples& samples, const std::filesystem::path& file) {
    // The 36 bytes are "WAVE" (4), the format chunk with its head (8 + 16) and the head of the
    // data chunk (8).
    constexpr std::uint32_t kHeaderAfterSize = 36, kFormatSize = 16, kUncompressed = 1, kBytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.values.size() * kBytesPerSample);
    const std::uint32_t frameSize = samples.channels * kBytesPerSample;

    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    writeLittleEndian(out, kHeaderAfterSize + dataSize, 4);
    out << "WAVEfmt ";
    writeLittleEndian(out, kFormatSize, 4);
    writeLittleEndian(out, kUncompressed, 2);
    writeLittleEndian(out, samples.channels, 2);
    writeLittleEndian(out, kSampleRate, 4);
    writeLittleEndian(out, kSampleRate * frameSize, 4);
    writeLittleEndian(out, frameSize, 2);
    writeLittleEndian(out, kBytesPerSample * 8, 2);
    out << "data";
    writeLittleEndian(out, dataSize, 4);
    // A negative value wraps when it becomes unsigned, and its low bytes are its two's complement:
    // -2 is written as FE FF.
    for (const std::int16_t value : samples.values) writeLittleEndian(out, value, kBytesPerSample);
    // A stream that could not be opened stays failed, so this one test covers both opening and
    // writing.
    if (!out.flush()) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace corvane
