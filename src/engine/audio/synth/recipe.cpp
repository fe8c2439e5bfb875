/*
 * Reads sound recipes from data nodes and refuses those that could not be synthesised. Fields are
 * filled through the `describe` tables, nested values through their own `fromData` or a codec, and
 * the larger records then check ranges and how their fields fit together. Synthesis relies on
 * these checks, for example on a pitch having at least one point and on echoes dying away.
 */
#include "engine/audio/synth/recipe.h"

#include <fmt/format.h>

#include "engine/audio/synth/signal.h"
#include "engine/audio/synth/synthesiser.h"
#include "engine/data/content.h"
#include "engine/scene/describe.h"

namespace corvane {
namespace {

constexpr float kLongestSound = 180;

// Passes a parser's message on to `node.fail`, which ties it to the node that the text came from.
// Writing gives an empty node, since the text is not kept after parsing.
template <class Notation>
struct NotationCodec {
    static void read(Notation& value, const DataNode& node, const ReadContext&) {
        try {
            value = Notation::parse(node.asText());
        } catch (const std::invalid_argument& error) {
            node.fail(error.what());
        }
    }
    static DataNode write(const Notation&) { return {}; }
};

struct Limit {
    std::string_view field;
    float least, most;
};

// Both bounds are inclusive. They are tested on the node, so a field that is left out keeps its
// default unchecked.
template <class Record>
Record readWithin(const DataNode& node, std::initializer_list<Limit> limits) {
    Record record;
    typeInfo<Record>().read(&record, node, {});
    for (const auto& [field, least, most] : limits) {
        const DataNode* value = node.find(field);
        if (value && (value->asFloat() < least || value->asFloat() > most))
            value->failExpecting(fmt::format("'{}' between {} and {}", field, least, most));
    }
    return record;
}

float frequencyOf(const DataNode& node) {
    // The note is tried first: "A5" is 81, 12 above the concert note, hence 880 Hz. Anything else
    // must be a positive number, because `Sweep::at` divides by frequencies.
    if (const auto note = synth::noteNamed(node.asText()))
        return synth::kConcertPitch * synth::ratioOfSemitones(static_cast<float>(*note - synth::kConcertNote));
    if (!node.isNumber() || node.asFloat() <= 0) node.failExpecting("a frequency above 0 or a note such as F#4");
    return node.asFloat();
}

}  // namespace

template <>
struct Codec<synth::Phrase> : NotationCodec<synth::Phrase> {};
template <>
struct Codec<synth::Progression> : NotationCodec<synth::Progression> {};

Sweep Sweep::fromData(const DataNode& node) {
    if (!node.isList()) return {{frequencyOf(node)}};
    // A sweep without points counts as switched off, so an empty list must not pass for a
    // frequency.
    if (node.items().empty()) node.failExpecting("at least one frequency");
    Sweep sweep;
    for (const DataNode& point : node.items()) sweep.points.push_back(frequencyOf(point));
    return sweep;
}

// Needs at least one point. Between 200 and 800, progress 0.5 gives 200 * 4^0.5 = 400, an octave
// from either end. Returning early at the last point keeps `index + 1` in range.
float Sweep::at(float progress) const {
    const float place = std::max(progress, 0.0f) * (points.size() - 1);
    if (place >= points.size() - 1) return points.back();
    const auto index = static_cast<std::size_t>(place);
    return points[index] * std::pow(points[index + 1] / points[index], place - index);
}

Modulation Modulation::fromData(const DataNode& node) {
    const auto [rate, depth] = corvane::fromData<std::array<float, 2>>(node);
    if (rate <= 0 || depth < 0) node.failExpecting("a rate above 0 and a depth of 0 or more");
    return {rate, depth};
}

void SoundLayer::describe(Type<SoundLayer>& type) {
    DESCRIBE_FIELDS(type, wave, pitch, transpose, detune, fm, vibrato, tremolo, drive);
    DESCRIBE_FIELDS(type, lowpass, highpass, bandpass, resonance, vowels, glide);
    DESCRIBE_FIELDS(type, gain, at, length, attack, decay, sustain, release, notes, repeat, every, fade, climb);
}

SoundLayer SoundLayer::fromData(const DataNode& node) {
    const auto layer = readWithin<SoundLayer>(node, {{"resonance", 0.1f, 30},
                                                     {"at", 0, kLongestSound},
                                                     {"length", 0, kLongestSound},
                                                     {"sustain", 0, 1},
                                                     {"repeat", 1, 1000},
                                                     {"every", 0, kLongestSound},
                                                     {"fade", 0, 2}});
    if (layer.vowels.find_first_not_of("aeiou") != std::string::npos)
        node.at("vowels").failExpecting("only a, e, i, o, u");
    return layer;
}

Instrument Instrument::fromData(const DataNode& node) {
    if (node.isList()) return {corvane::fromData<std::vector<SoundLayer>>(node)};
    const CycleGuard guard(node);
    // The "layers" found there may themselves be a path, in which case this goes round again with
    // the guard still held.
    return fromData(Content::inherit(Content::referencedBy(node)).at("layers"));
}

void SongTrack::describe(Type<SongTrack>& type) {
    DESCRIBE_FIELDS(type, instrument, play, step, octave, sections, level, pan, send);
}

SongTrack SongTrack::fromData(const DataNode& node) {
    const auto track = readWithin<SongTrack>(node, {{"step", 1, 64}, {"octave", 0, 8}, {"pan", -1, 1}});
    // Steps are counted, not strokes, so a row of rests is accepted.
    if (track.instrument.layers.empty() || track.play.steps == 0) node.fail("a track needs 'instrument' and 'play'");
    if (track.sections.empty() || track.sections.find_first_not_of("x.") != std::string::npos)
        node.at("sections").failExpecting("a row of 'x' and '.'");
    return track;
}

void SoundRecipe::describe(Type<SoundRecipe>& type) {
    DESCRIBE_FIELDS(type, layers, loop, tracks, tempo, chords, rounds, echo, reverb, room, level);
}

SoundRecipe SoundRecipe::fromData(const DataNode& node) {
    const auto recipe = readWithin<SoundRecipe>(
        node, {{"loop", 0, kLongestSound}, {"tempo", 20, 400}, {"rounds", 1, 64}, {"room", 0.1f, 10}});
    // The two tests agree when both lists are empty or both are filled, so exactly one of them
    // must be present.
    if (recipe.layers.empty() == recipe.tracks.empty()) node.fail("a sound has either 'layers' or 'tracks'");
    if (recipe.isSong() && recipe.chords.chords.empty()) node.fail("a song needs 'chords'");
    // With a feedback below 1 each repeat is weaker than the last, so the tail comes to an end.
    if (recipe.echo.rate > 4 || recipe.echo.depth > 0.9f)
        node.at("echo").failExpecting("a delay of at most 4 and a feedback of at most 0.9");
    // Comes last because the length is worked out from fields checked above. The limits on single
    // fields do not bound it, as repeated strokes and tails add to it.
    if (lengthOf(recipe) > kLongestSound) node.fail(fmt::format("a sound may last at most {} seconds", kLongestSound));
    return recipe;
}

}  // namespace corvane
