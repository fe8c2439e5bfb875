/*
 * Turns the short texts of recipes into chords, progressions and phrases, and chords into note
 * numbers. Parsing works from the front: the helpers shorten the view they are given by what they
 * understood, and the loops of both `parse` functions run until the text is empty. Text that
 * cannot be read ends in std::invalid_argument, except in `noteNamed`, which returns nothing so
 * that its caller can try another reading.
 */
#include "engine/audio/synth/notation.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace corvane::synth {
namespace {

constexpr float kSoftStroke = 0.45f;

int noteOfC(int octave) { return (octave + 1) * kOctave; }

/// Takes a letter and its accidental off the front of `text`; gives the semitones above C.
std::optional<int> takePitchClass(std::string_view& text) {
    // The index of a letter is its distance from C: E is at 4, F at 5. Blanks stand for the black
    // keys, so a blank in the text has to be refused before the search.
    constexpr std::string_view kKeys = "C D EF G A B";
    if (text.empty() || text.front() == ' ') return {};
    const std::size_t key = kKeys.find(text.front());
    if (key == std::string_view::npos) return {};

    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    return static_cast<int>(key) + accidental;
}

// On failure `text` may already have lost its letter, so a caller that wants to quote it needs a
// copy from before.
std::optional<int> takeNote(std::string_view& text) {
    const auto pitchClass = takePitchClass(text);
    if (!pitchClass || text.empty() || text.front() < '0' || text.front() > '9') return {};
    const int octave = text.front() - '0';
    text.remove_prefix(1);
    return noteOfC(octave) + *pitchClass;
}

Chord parseChord(std::string_view name) {
    static const std::map<std::string_view, std::vector<int>> kQualities{
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"5", {0, 7}},       {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"sus2", {0, 2, 7}}, {"sus4", {0, 5, 7}}, {"dim", {0, 3, 6}},
    };
    std::string_view rest = name;
    const auto root = takePitchClass(rest);
    const auto quality = kQualities.find(rest);
    if (!root || quality == kQualities.end()) {
        throw std::invalid_argument(
            fmt::format("'{}' is not a chord; the forms are C, Cm, C5, C7, Cm7, Cmaj7, Csus2, Csus4, Cdim", name));
    }
    // "Cb" gives -1 and "B#" gives 12; this brings them into 0..11, as 11 and 0.
    return {(*root + kOctave) % kOctave, quality->second};
}

/// Takes the step at the front of `text`, which is neither a hold nor a rest.
Phrase::Stroke takeStroke(std::string_view& text) {
    const char sign = text.front();
    if (sign == 'x' || sign == 'o') {
        text.remove_prefix(1);
        return {.gain = sign == 'x' ? 1 : kSoftStroke};
    }
    if (sign >= '1' && sign <= '9') {
        text.remove_prefix(1);
        return {.kind = Phrase::Kind::chordDegree, .value = sign - '1'};
    }
    const std::string_view before = text;
    if (const auto note = takeNote(text)) return {.kind = Phrase::Kind::note, .value = *note};
    throw std::invalid_argument(fmt::format("expected x, o, a digit, a note such as F#4, '-' or '.' at '{}'", before));
}

}  // namespace

std::optional<int> noteNamed(std::string_view name) {
    const auto note = takeNote(name);
    return name.empty() ? note : std::nullopt;
}

// Needs at least one interval and a degree of 0 or more. For G major (root 7, taken as -5) in
// octave 4, degree 0 is 60 - 5 = 55, and degree 3 is the root again at 72 - 5 = 67.
int Chord::note(int degree, int octave) const {
    const int count = static_cast<int>(intervals.size());
    const int nearestRoot = root > kOctave / 2 ? root - kOctave : root;
    return noteOfC(octave + degree / count) + nearestRoot + intervals[degree % count];
}

std::vector<int> Chord::voicing(int octave) const {
    std::vector<int> notes;
    // F major in octave 4 gives 65, 69 and 60: notes past B wrap to the bottom, so the result need
    // not ascend.
    for (const int interval : intervals) notes.push_back(noteOfC(octave) + (root + interval) % kOctave);
    return notes;
}

Progression Progression::parse(std::string_view text) {
    Progression progression;
    while (!text.empty()) {
        const std::string_view name = text.substr(0, text.find_first_of(" |\n"));
        if (!name.empty()) progression.chords.push_back(parseChord(name));
        // At a separator the name is empty, and dropping at least one character keeps the loop
        // moving.
        text.remove_prefix(std::max<std::size_t>(name.size(), 1));
    }
    return progression;
}

Phrase Phrase::parse(std::string_view text) {
    Phrase phrase;
    while (!text.empty()) {
        const char sign = text.front();
        if (sign == ' ' || sign == '|' || sign == '\n') {
            text.remove_prefix(1);
            continue;
        }
        if (sign == '-') {
            // A hold must touch the end of the last stroke: "x--" is one stroke of three steps,
            // but in "x.-" the stroke ends at 1 while the row has reached 2.
            if (phrase.strokes.empty() || phrase.strokes.back().start + phrase.strokes.back().steps != phrase.steps)
                throw std::invalid_argument(fmt::format("there is no note to hold at '{}'", text));
            ++phrase.strokes.back().steps;
        }
        if (sign == '-' || sign == '.') {
            text.remove_prefix(1);
        } else {
            phrase.strokes.push_back(takeStroke(text));
            phrase.strokes.back().start = phrase.steps;
        }
        ++phrase.steps;
    }
    return phrase;
}

}  // namespace corvane::synth
