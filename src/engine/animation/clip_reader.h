#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"

namespace corvane {

/// Reads a map of names to clips, as docs/animation.md describes it. Throws `DataError`.
std::vector<AnimationClip> readClips(const DataNode& node);

}  // namespace corvane
