#pragma once

#include <memory>

#include "engine/data/asset.h"

namespace corvane {

struct SoundRecipe;

/// A sound effect or a piece of music: a recipe, synthesised when a sound device first needs it.
class SoundClip : public Asset {
public:
    /// Seconds at pitch 1.
    float length() const { return seconds; }
    /// Null for a clip made in memory, which is silent.
    const std::shared_ptr<const SoundRecipe>& recipe() const { return ingredients; }

protected:
    void read(const DataNode& node) override;
    void copyFrom(const Asset& original) override;

private:
    std::shared_ptr<const SoundRecipe> ingredients;
    float seconds = 0;
};

}  // namespace corvane
