#pragma once

#include <array>

#include "engine/audio/synth/recipe.h"
#include "engine/audio/synth/signal.h"

/// Places strokes in time: the layers of an effect, and the tracks of a song.
namespace corvane::synth {

/// When the last stroke of the layers ends.
float endOfLayers(const std::vector<SoundLayer>& layers);
Signal mixLayers(const SoundRecipe& effect);

struct SongMix {
    std::array<Signal, 2> sides;
    /// What goes into the echo and the reverb.
    Signal send;
};

float secondsPerBeat(const SoundRecipe& song);
float lengthOfSong(const SoundRecipe& song);
/// The last notes ring on beyond the song's length.
SongMix mixTracks(const SoundRecipe& song);

}  // namespace corvane::synth
