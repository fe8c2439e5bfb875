/*
 * Turns layers and tracks into mixed signals. An effect's layers are unfolded into strokes, which
 * are rendered and added at their start times. For a song, a `Performer` walks each track's phrase
 * across the bars, takes its notes from the chord of the bar and renders them through the same
 * layer code. Song positions are whole sixteenths until a note is placed, so rounding does not
 * build up. Seeds count up from 0 in each mix, so the same recipe hands out the same seeds.
 */
#include "engine/audio/synth/arrangement.h"

#include <algorithm>
#include <map>

#include "engine/audio/synth/voice.h"

namespace corvane::synth {
namespace {

constexpr int kSixteenthsPerBeat = 4;
constexpr int kBeatsPerBar = 4;
constexpr int kSixteenthsPerBar = kSixteenthsPerBeat * kBeatsPerBar;
/// For a layer that has neither a length nor a note to give it one.
constexpr float kDefaultLength = 0.3f;

// The start is in seconds, the pitch is relative to `kConcertNote`, and the gain is a factor.
struct Stroke {
    float start, semitones, gain;
};

// Fade and climb run on from stroke to stroke and across the rounds. With strokes at steps 0 and 2
// of 4, `every` 0.1, `repeat` 2 and `fade` 0.5, the starts are 0, 0.2, 0.4 and 0.6 seconds after
// `at`, and the gains 1, 0.5, 0.25 and 0.125 times the stroke's own.
std::vector<Stroke> strokesOf(const SoundLayer& layer) {
    static const Phrase kSingle = Phrase::parse("x");
    const Phrase& phrase = layer.notes.steps > 0 ? layer.notes : kSingle;

    std::vector<Stroke> strokes;
    float gain = 1, climbed = 0;
    for (int round = 0; round < layer.repeat; ++round) {
        for (const Phrase::Stroke& stroke : phrase.strokes) {
            const int interval = stroke.kind == Phrase::Kind::note ? stroke.value - kConcertNote : 0;
            const float start = layer.at + (round * phrase.steps + stroke.start) * layer.every;
            strokes.push_back({start, interval + climbed, gain * stroke.gain});
            gain *= layer.fade;
            climbed += layer.climb;
        }
    }
    return strokes;
}

float strokeLength(const SoundLayer& layer) { return layer.length > 0 ? layer.length : kDefaultLength; }

// The seed is taken by reference so that it goes on counting across the layers of one mix.
void addLayer(Signal& mix, const SoundLayer& layer, float seconds, float semitones, unsigned& seed) {
    for (const Stroke& stroke : strokesOf(layer))
        mixInto(mix, renderStroke(layer, seconds, semitones + stroke.semitones, ++seed), samplesIn(stroke.start),
                stroke.gain);
}

// Each chord lasts one bar: 4 chords in 3 rounds make 12 bars.
int barsOf(const SoundRecipe& song) { return static_cast<int>(song.chords.chords.size()) * song.rounds; }

/// Plays one track. Songs repeat themselves, so each different note is synthesised only once.
class Performer {
public:
    Performer(const SoundRecipe& played, const SongTrack& part)
        : song(played), track(part), sixteenth(double{secondsPerBeat(played)} / kSixteenthsPerBeat) {}

    Signal perform() {
        const int total = barsOf(song) * kSixteenthsPerBar;
        // Without the check on `steps`, an empty phrase would never move `round` forward.
        for (int round = 0; track.play.steps > 0 && round < total; round += track.play.steps * track.step) {
            for (const Phrase::Stroke& stroke : track.play.strokes) {
                const int start = round + stroke.start * track.step;
                // The sections divide the song into equal parts, of which those marked 'x' are
                // played. In 256 sixteenths with 4 sections, start 100 falls into section 1.
                // Testing `start < total` first keeps the index within the string.
                if (start < total && track.sections[start * track.sections.size() / total] == 'x') play(stroke, start);
            }
        }
        // The mix is moved out, so a performer is good for one performance.
        return std::move(mix);
    }

private:
    void play(const Phrase::Stroke& stroke, int start) {
        const std::vector<Chord>& chords = song.chords.chords;
        // Sixteenth 80 lies in bar 5, which has chord 1 of 4. A stroke held over the bar line
        // keeps the chord it began with.
        const std::vector<int> notes = notesOf(stroke, chords[start / kSixteenthsPerBar % chords.size()]);
        // Four notes get half the gain each, so a chord carries about the power of a single note.
        const float gain = stroke.gain / std::sqrt(static_cast<float>(notes.size()));
        for (const int note : notes)
            mixInto(mix, sound(note, stroke.steps * track.step), samplesIn(start * sixteenth), gain);
    }

    std::vector<int> notesOf(const Phrase::Stroke& stroke, const Chord& chord) const {
        if (stroke.kind == Phrase::Kind::note) return {stroke.value};
        // A track with octave 0 is unpitched: it sounds at the instrument's own pitch, whatever
        // the chord.
        if (track.octave == 0) return {kConcertNote};
        if (stroke.kind == Phrase::Kind::chordDegree) return {chord.note(stroke.value, track.octave)};
        return chord.voicing(track.octave);
    }

    // An empty signal marks a sound not made yet. References into a map stay valid as it grows.
    const Signal& sound(int note, int sixteenths) {
        Signal& signal = sounds[{note, sixteenths}];
        if (!signal.empty()) return signal;
        for (const SoundLayer& layer : track.instrument.layers) {
            // A layer's own length wins over the note's. Otherwise, at tempo 120, 4 sixteenths
            // with a release of 0.1 last 0.6 seconds.
            const float seconds = layer.length > 0 ? layer.length : sixteenths * sixteenth + layer.release;
            addLayer(signal, layer, seconds, static_cast<float>(note - kConcertNote), seed);
        }
        return signal;
    }

    const SoundRecipe& song;
    const SongTrack& track;
    const double sixteenth;
    std::map<std::pair<int, int>, Signal> sounds;
    Signal mix;
    unsigned seed = 0;
};

}  // namespace

// Uses the same strokes and lengths as `mixLayers`, so the two must change together. No layers
// give 0.
float endOfLayers(const std::vector<SoundLayer>& layers) {
    float end = 0;
    for (const SoundLayer& layer : layers)
        for (const Stroke& stroke : strokesOf(layer)) end = std::max(end, stroke.start + strokeLength(layer));
    return end;
}

Signal mixLayers(const SoundRecipe& effect) {
    Signal mix;
    unsigned seed = 0;
    for (const SoundLayer& layer : effect.layers) {
        // In a looped effect, a layer without a length sounds through the whole loop, once and
        // from its start, and its strokes are not used.
        if (effect.loop > 0 && layer.length <= 0) {
            mixInto(mix, renderDrone(layer, effect.loop, ++seed), 0, 1);
        } else {
            addLayer(mix, layer, strokeLength(layer), 0, seed);
        }
    }
    return mix;
}

float secondsPerBeat(const SoundRecipe& song) { return 60 / song.tempo; }

// With 8 bars at tempo 120 this is 8 * 4 * 0.5 = 16 seconds.
float lengthOfSong(const SoundRecipe& song) { return barsOf(song) * kBeatsPerBar * secondsPerBeat(song); }

SongMix mixTracks(const SoundRecipe& song) {
    SongMix mix;
    for (const SongTrack& track : song.tracks) {
        const Signal part = Performer(song, track).perform();
        const float gain = gainOfDecibels(track.level);
        // The squares of the two side gains add up to the same power at any pan: 1 and 1 in the
        // middle, 0 and 1.41 at pan 1. The pan must stay within -1 and 1, or a root would be of a
        // negative number.
        mixInto(mix.sides[0], part, 0, gain * std::sqrt(1 - track.pan));
        mixInto(mix.sides[1], part, 0, gain * std::sqrt(1 + track.pan));
        mixInto(mix.send, part, 0, gain * track.send);
    }
    return mix;
}

}  // namespace corvane::synth
