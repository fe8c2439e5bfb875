#pragma once

#include "engine/audio/synth/recipe.h"
#include "engine/audio/synth/signal.h"

namespace corvane::synth {

/// One stroke of a layer, `seconds` long and moved by `semitones`. Before its envelope and gain every stroke has the
/// same strength, whatever its wave and filters, so that gains alone decide the balance. `seed` picks the noise.
Signal renderStroke(const SoundLayer& layer, float seconds, float semitones, unsigned seed);

/// A layer without an envelope, whose end leads smoothly back into its start.
Signal renderDrone(const SoundLayer& layer, float seconds, unsigned seed);

}  // namespace corvane::synth
