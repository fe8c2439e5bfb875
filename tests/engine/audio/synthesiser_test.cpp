/*
 * Renders small YAML recipes with `synthesise` and checks the sound as numbers. `strengthAt`
 * measures one frequency in a stretch of time, which shows which note sounds when; other tests
 * compare sample counts, error texts and the bytes of a written file. The last test puts the clips
 * of two resource folders through `expectClean`, which uses `bendAt` to find a jump where a loop
 * restarts.
 */
#include "engine/audio/synth/synthesiser.h"

#include <filesystem>
#include <fstream>

#include "engine/audio/audio.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/synth/recipe.h"
#include "engine/audio/synth/signal.h"
#include "engine/core/random.h"
#include "engine/data/content.h"
#include "engine/data/resources.h"
#include "engine/data/yaml.h"
#include "support/engine_test.h"

namespace corvane {
namespace {

using synth::kSampleRate;
using testing::HasSubstr;
using Synthesiser = EngineTest;

// Dividing by the largest 16-bit sample turns strengths and peaks into fractions of full volume.
constexpr double kFullScale = 32767;

SoundRecipe recipeOf(std::string_view yaml) { return SoundRecipe::fromData(parseYaml(yaml, "sound.yaml")); }

/// The amplitude of one frequency in the first channel between two times.
double strengthAt(const Samples& samples, double hertz, double from, double to) {
    // Correlating with both a cosine and a sine finds the tone whatever its phase. A sine of
    // amplitude A over N samples gives a sum of length near A * N / 2, hence the factor 2 and the
    // division by N. A window past the end throws, because `at` checks the index.
    double real = 0, imaginary = 0;
    for (std::size_t i = synth::samplesIn(from); i < synth::samplesIn(to); ++i) {
        const double value = samples.values.at(i * samples.channels) / kFullScale;
        real += value * std::cos(synth::kTurn * hertz * i / kSampleRate);
        imaginary += value * std::sin(synth::kTurn * hertz * i / kSampleRate);
    }
    return 2 * std::hypot(real, imaginary) / ((to - from) * kSampleRate);
}

TEST_F(Synthesiser, PlaysTheNotesOfALayerInTurn) {
    // Three steps of 0.2 s at 44100 samples a second make 26460 values, so this sound has one
    // channel. The dot is a silent step from 0.2 to 0.4 s.
    const Samples samples = synthesise(recipeOf("layers: [{notes: A4 . E5, every: 0.2, length: 0.2, sustain: 1}]"));

    EXPECT_EQ(samples.values.size(), 26460u);
    EXPECT_GT(strengthAt(samples, 440, 0.02, 0.18), 30 * strengthAt(samples, 659.26, 0.02, 0.18));
    EXPECT_LT(strengthAt(samples, 440, 0.25, 0.38), 0.001);
    EXPECT_GT(strengthAt(samples, 659.26, 0.42, 0.58), 30 * strengthAt(samples, 440, 0.42, 0.58));
}

TEST_F(Synthesiser, MatchesLoudnessWhateverTheGainsAndThenAppliesTheLevel) {
    const auto strength = [](std::string_view yaml) { return strengthAt(synthesise(recipeOf(yaml)), 440, 0.1, 0.4); };
    const double standard = strength("layers: [{length: 0.5, sustain: 1}]");

    // -17 dB is an amplitude of 0.2; the ear's weighting shifts that a little.
    EXPECT_NEAR(standard, 0.2, 0.015);
    EXPECT_NEAR(strength("layers: [{length: 0.5, sustain: 1, gain: 40}]"), standard, 0.001);
    // -6.02 dB is a factor of 10^(-6.02 / 20) = 0.5. The level survives the loudness matching,
    // while the layer's gain of 40 above is cancelled by it.
    EXPECT_NEAR(strength("{level: -6.02, layers: [{length: 0.5, sustain: 1}]}"), standard / 2, 0.001);
}

TEST_F(Synthesiser, ASongsTracksFollowItsChordsAndSections) {
    const SoundRecipe song = recipeOf(R"(
        tempo: 240
        chords: Am D
        rounds: 2
        tracks: [{instrument: [{sustain: 1}], octave: 4, step: 8, play: 1 2, sections: x.}])");
    // Each chord lasts 1 s here, so two chords in two rounds make 4 s, in two channels. A step of
    // 8 takes 0.5 s, and `1 2` picks the first two notes of the current chord. Sections `x.` play
    // the first round and rest in the second, so A3 is gone at 2.05 s.
    const Samples samples = synthesise(song);

    EXPECT_FLOAT_EQ(lengthOf(song), 4);
    EXPECT_EQ(samples.values.size(), 2u * 4 * kSampleRate);
    const double expected[] = {220, 261.63, 293.66, 369.99};  // A3 C4, then D4 F#4.
    for (int i = 0; i < 4; ++i) EXPECT_GT(strengthAt(samples, expected[i], i * 0.5 + 0.05, i * 0.5 + 0.45), 0.08) << i;
    EXPECT_LT(strengthAt(samples, 220, 2.05, 2.45), 0.001);
}

TEST_F(Synthesiser, RepeatsExactlyAndLeavesTheGamesLuckAlone) {
    const SoundRecipe recipe = recipeOf("layers: [{wave: noise}, {wave: saw, detune: 10}]");
    // This is a copy, so it stays where the shared generator stood before the noise was made;
    // equal next draws prove that synthesis took none from it.
    RandomGenerator before = Random::generator();

    EXPECT_EQ(synthesise(recipe).values, synthesise(recipe).values);
    EXPECT_EQ(Random::generator().next(), before.next());
}

TEST_F(Synthesiser, RefusesABadRecipeAtItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"layers: [{pitch: H4}]", "a frequency"},
        {"layers: [{lowpass: [100, 0]}]", "a frequency"},
        {"layers: [{notes: C4 z D4}]", "at 'z D4'"},
        {"layers: [{notes: . -}]", "no note to hold"},
        {"layers: [{length: -1}]", "'length' between"},
        {"layers: [{vowels: xyz}]", "only a, e, i, o, u"},
        {"echo: [0.1, 1]\nlayers: [{}]", "feedback"},
        {"chords: C Hm", "'Hm' is not a chord"},
        {"tracks: [{instrument: [{}], play: x}]", "needs 'chords'"},
        {"level: 0", "either 'layers' or 'tracks'"},
    };
    for (const auto& [yaml, problem] : cases) {
        EXPECT_THAT([&] { recipeOf(std::string("\n") + yaml); },
                    testing::ThrowsMessage<DataError>(testing::AllOf(HasSubstr("sound.yaml:2"), HasSubstr(problem))));
    }
}

TEST_F(Synthesiser, WritesAClipAsAWavFile) {
    Content::addFile("Beep.yaml", "{type: SoundClip, layers: [{length: 0.1}]}");
    const std::string file = testing::TempDir() + "corvane-beep-" + std::to_string(getpid()) + ".wav";
    Audio::writeWav("Beep", file);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::remove(file);

    using namespace std::string_literals;
    // 0.1 s is 4410 samples of two bytes each, 8820 bytes after the header of 44.
    EXPECT_EQ(bytes.size(), 44u + 8820);
    EXPECT_EQ(bytes.substr(0, 44),
              "RIFF\x98\x22\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data\x74\x22\0\0"s);
    EXPECT_THROW(Audio::writeWav("Nothing", file), std::runtime_error);
    EXPECT_THROW(Audio::writeWav("Beep", "/no/such/folder/beep.wav"), std::runtime_error);
}

/// How sharply the first channel bends at sample `i`, reading round the loop point.
int bendAt(const Samples& samples, long i) {
    const long count = static_cast<long>(samples.values.size()) / samples.channels;
    // Adding `count` before the remainder lets negative indices read from the end: -1 is the last
    // sample. The index must not fall below -count.
    const auto at = [&](long index) { return samples.values[(index + count) % count * samples.channels]; };
    // The second difference is 0 on a straight line and large at a jump: 0, 10, 20 gives 0, but 0,
    // 0, 100 gives 100.
    return std::abs(at(i - 1) - 2 * at(i) + at(i + 1));
}

void expectClean(const SoundRecipe& recipe) {
    const Samples samples = synthesise(recipe);
    ASSERT_EQ(samples.values.size(), synth::samplesIn(lengthOf(recipe)) * samples.channels);

    double peak = 0, sum = 0;
    for (const std::int16_t value : samples.values) {
        peak = std::max(peak, std::abs(value) / kFullScale);
        sum += value / kFullScale;
    }
    EXPECT_GT(peak, 0.04);
    EXPECT_LT(peak * 1.3, 1) << "It would clip at the hero's side";
    // A mean far from zero would be a constant offset, which uses up headroom without being heard.
    EXPECT_LT(std::abs(sum) / samples.values.size(), 0.002);

    // A sound that plays once has no seam, but must start and end at exactly zero or its edges
    // would click.
    if (!recipe.isSong() && recipe.loop == 0) {
        EXPECT_EQ(samples.values.front(), 0);
        EXPECT_EQ(samples.values.back(), 0);
        return;
    }
    int nearby = 0;
    // The bends at -1 and 0 are the ones whose three samples straddle the seam. They are compared
    // with the sharpest of about 300 samples on either side, so a bright sound may bend more than
    // a dull one; with 100 nearby, up to 154 passes.
    for (long i = 2; i < 300; ++i) nearby = std::max({nearby, bendAt(samples, i), bendAt(samples, -1 - i)});
    EXPECT_LE(std::max(bendAt(samples, -1), bendAt(samples, 0)), nearby * 1.5 + 4) << "It clicks as it loops";
}

TEST_F(Synthesiser, EverySoundOfTheGameIsAudibleAndFreeOfClicksAndClipping) {
    for (const char* folder : {"Sounds", "Music"}) {
        const auto clips = Resources::loadAll<SoundClip>(folder);
        // Without this check an empty folder would pass, as the loop below would test nothing.
        EXPECT_FALSE(clips.empty());
        for (const AssetRef<SoundClip>& clip : clips) {
            SCOPED_TRACE(clip->path());
            expectClean(*clip->recipe());
        }
    }
}

}  // namespace
}  // namespace corvane
