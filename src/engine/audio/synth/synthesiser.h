#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace corvane {

struct SoundRecipe;

/// Finished sound: 16-bit samples at synth::kSampleRate, the channels interleaved.
struct Samples {
    int channels = 1;
    std::vector<std::int16_t> values;
};

/// How long the recipe plays, in seconds. Cheap: nothing is synthesised.
float lengthOf(const SoundRecipe& recipe);

/// Effects are mono and songs stereo. The result depends on the recipe alone, and any thread may ask for it.
Samples synthesise(const SoundRecipe& recipe);

/// Throws std::runtime_error when the file cannot be written.
void writeWav(const Samples& samples, const std::filesystem::path& file);

}  // namespace corvane
