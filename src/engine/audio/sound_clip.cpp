/*
 * Reads a clip's recipe and works out its length in the same step, so the two agree.
 */
#include "engine/audio/sound_clip.h"

#include "engine/audio/synth/recipe.h"
#include "engine/audio/synth/synthesiser.h"

namespace corvane {

void SoundClip::read(const DataNode& node) {
    ingredients = std::make_shared<const SoundRecipe>(SoundRecipe::fromData(node));
    seconds = lengthOf(*ingredients);
}

void SoundClip::copyFrom(const Asset& original) {
    const auto& clip = static_cast<const SoundClip&>(original);
    // The device keys its buffers by this pointer, so copies share one set of samples.
    ingredients = clip.ingredients;
    seconds = clip.seconds;
}

}  // namespace corvane
