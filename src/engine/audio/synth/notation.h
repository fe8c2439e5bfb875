#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// The short musical texts of recipes. Notes are counted in semitones, with A4 (440 Hz) at 69.
/// The parsers throw std::invalid_argument with a message for the author.
namespace corvane::synth {

constexpr int kConcertNote = 69;
constexpr float kConcertPitch = 440;
constexpr int kOctave = 12;

/// "C4", "F#2", "Bb5"; none for any other text.
std::optional<int> noteNamed(std::string_view name);

struct Chord {
    /// Semitones above C.
    int root = 0;
    /// Semitones above the root, ascending from 0.
    std::vector<int> intervals;

    /// The chord's notes counted upwards from its root (0), on into the next octaves. The root lies within half an
    /// octave of the C of `octave`, so that a progression stays in one register.
    int note(int degree, int octave) const;
    /// All its notes, inverted to lie within the octave that starts at the C of `octave`.
    std::vector<int> voicing(int octave) const;
};

/// "Dm Bb F7 Csus4": one chord a bar.
struct Progression {
    std::vector<Chord> chords;

    static Progression parse(std::string_view text);
};

/// A row of evenly spaced steps, some of which start a note.
struct Phrase {
    enum class Kind { wholeChord, chordDegree, note };

    struct Stroke {
        int start = 0;
        int steps = 1;
        Kind kind = Kind::wholeChord;
        /// The chord degree (from 0) or the note.
        int value = 0;
        float gain = 1;
    };

    std::vector<Stroke> strokes;
    int steps = 0;

    /// Steps are `x` (the chord, or a drum hit), `o` (the same, softly), `1` to `9` (a note of the chord), a note name,
    /// `-` (hold) and `.` (rest). Blanks and `|` only help the reader.
    static Phrase parse(std::string_view text);
};

}  // namespace corvane::synth
