#pragma once

#include <string>
#include <vector>

#include "engine/audio/synth/notation.h"
#include "engine/core/enum.h"

/// What a sound is made from; docs/audio.md describes each field. Recipes are plain values, so that a copy can be
/// handed to another thread. Times are in seconds and frequencies in hertz.
namespace corvane {

class DataNode;
template <class T>
class Type;

CORVANE_ENUM(Wave, sine, triangle, saw, square, noise, rumble, crackle);

/// A frequency that glides through evenly spaced points. Without points it is switched off.
struct Sweep {
    static Sweep fromData(const DataNode& node);

    std::vector<float> points;

    explicit operator bool() const { return !points.empty(); }
    /// Glides evenly in pitch, not in hertz. `progress` is clamped to 0..1.
    float at(float progress) const;
};

/// Written `[rate, depth]`.
struct Modulation {
    static Modulation fromData(const DataNode& node);

    float rate = 0;
    float depth = 0;
};

/// One oscillator with its filters and envelope.
struct SoundLayer {
    static void describe(Type<SoundLayer>& type);
    static SoundLayer fromData(const DataNode& node);

    Wave wave = Wave::sine;
    Sweep pitch{{synth::kConcertPitch}};
    float transpose = 0;
    /// Cents by which two more oscillators lie above and below the pitch.
    float detune = 0;
    /// The rate is a multiple of the pitch; the depth follows the envelope.
    Modulation fm;
    /// The depth is in semitones.
    Modulation vibrato;
    Modulation tremolo;
    float drive = 0;

    Sweep lowpass, highpass, bandpass;
    float resonance = 0.707f;
    /// Letters of "aeiou" that the sound speaks in turn.
    std::string vowels;
    /// How long the sweeps take; 0 for the whole length.
    float glide = 0;

    float gain = 1;
    float at = 0;
    /// 0 leaves it to the note or the loop that plays the layer.
    float length = 0;
    float attack = 0.003f;
    /// How long the fall from the peak to `sustain` takes; 0 for the rest of the length.
    float decay = 0;
    float sustain = 0;
    float release = 0.015f;

    /// Played one step `every` seconds, in place of a single stroke.
    synth::Phrase notes;
    int repeat = 1;
    float every = 0.1f;
    /// Each further stroke is `fade` times as loud as the last, and `climb` semitones higher.
    float fade = 1;
    float climb = 0;
};

/// Layers that a song plays at the pitch of its notes. They are written as they sound for A4.
struct Instrument {
    /// A list of layers, or the path of a sound that has them.
    static Instrument fromData(const DataNode& node);

    std::vector<SoundLayer> layers;
};

struct SongTrack {
    static void describe(Type<SongTrack>& type);
    static SongTrack fromData(const DataNode& node);

    Instrument instrument;
    /// Repeats to the end of the song.
    synth::Phrase play;
    /// The length of one step, in sixteenth notes.
    int step = 1;
    /// Where chord notes lie. 0 makes a drum of the track: `x` plays the instrument as written.
    int octave = 0;
    /// One letter for each equal section of the song: `x` plays, `.` rests.
    std::string sections = "x";
    /// Decibels.
    float level = 0;
    float pan = 0;
    /// How much of the track goes into the echo and the reverb.
    float send = 1;
};

/// A sound effect (layers) or a piece of music in four-four time (tracks).
struct SoundRecipe {
    static void describe(Type<SoundRecipe>& type);
    /// Throws `DataError`, also for values that could not be synthesised.
    static SoundRecipe fromData(const DataNode& node);

    std::vector<SoundLayer> layers;
    /// Makes a seamless loop of this length from the layers.
    float loop = 0;

    std::vector<SongTrack> tracks;
    float tempo = 100;
    synth::Progression chords;
    /// How often the song goes through its chords before it loops.
    int rounds = 1;

    /// The rate is the delay (for a song, in beats); the depth is the share that comes back.
    Modulation echo;
    float reverb = 0;
    float room = 0.8f;
    /// Decibels above or below the standard loudness.
    float level = 0;

    bool isSong() const { return !tracks.empty(); }
};

}  // namespace corvane
