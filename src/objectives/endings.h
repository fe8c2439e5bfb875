#pragma once

#include <vector>

#include "engine/core/ref.h"

// The small steps that the endings of all kinds of objective are put together from.

namespace corvane {

class Collider;
class Image;
class ParticleSystem;
class SceneObject;

/// Seconds for which a finished objective's bars and prompt stay up: then the bars fold away, and the prompt goes at
/// once.
inline constexpr float kBarHideDelay = 1.5f;
/// Seconds for which "complete" or "failed" is shown.
inline constexpr float kVerdictSeconds = 2;

void colorAsCompleted(Image& fill);
/// Lets a bar spring back from twice its height.
void pulseBar(SceneObject& bar);
/// Lets a bar's height spring to nothing.
void foldBar(SceneObject& bar);

/// These skip entries that are none.
void disableAll(const std::vector<Ref<Collider>>& colliders);
void stopAll(const std::vector<Ref<ParticleSystem>>& effects);

}  // namespace corvane
