#pragma once

#include <span>

#include "engine/audio/synth/signal.h"

namespace corvane::synth {

/// How long the repeats of an echo stay audible.
float echoTail(float delay, float feedback);

/// Adds repeats, each `feedback` times the last and a little duller. The signal must already have room for the tail.
void addEcho(Signal& signal, float delay, float feedback);

/// The reverberation alone, dying away over `seconds`. The two sides of a stereo room differ by `side` (0 or 1).
Signal reverberation(const Signal& dry, float seconds, int side);

/// Removes what no speaker plays (DC and subsonics) and takes the edge off the treble.
void soften(Signal& signal);

/// Wraps everything beyond `length` round to the start, so that tails ring on across the loop point.
void foldIntoLoop(Signal& signal, std::size_t length);

/// Cuts the signal to `length`, fading both ends so that neither clicks.
void trimWithFades(Signal& signal, std::size_t length);

/// Loudness in decibels of the loudest stretch of `window` samples, weighted roughly as the ear does.
float loudness(std::span<const Signal> channels, std::size_t window);

/// Brings the channels to the loudness `target`, or as near as their peaks allow. No sample exceeds `kCeiling`.
void matchLevel(std::span<Signal> channels, float target, std::size_t window);

/// Leaves room for a source's volume to go a third above 1.
constexpr float kCeiling = 0.74f;

}  // namespace corvane::synth
