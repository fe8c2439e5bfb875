#pragma once

#include <optional>

#include "engine/core/vector.h"

/// How the player hears the world: from the hero's place, and only with the switches on.
namespace corvane::hearing {

/// Both are on while there is no profile to say otherwise.
bool areEffectsOn();
bool isMusicOn();

/// None outside a mission or the base.
std::optional<Vec3> heroPosition();
bool isMissionRunning();

/// A sound at the hero's side plays at this volume.
constexpr float kCloseVolume = 1.3f;

/// Falls with the squared distance until it reaches the floor of (rangeMin / rangeMax)² of the close volume.
float volumeAt(float squaredDistance, float rangeMin, float rangeMax);

}  // namespace corvane::hearing
