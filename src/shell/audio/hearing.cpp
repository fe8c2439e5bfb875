#include "shell/audio/hearing.h"

#include <algorithm>

#include "state/game_data.h"

namespace corvane::hearing {

bool areEffectsOn() { return !GameData::Instance() || GameData::Instance()->isSoundEnabled(); }

bool isMusicOn() { return !GameData::Instance() || GameData::Instance()->isMusicEnabled(); }

std::optional<Vec3> heroPosition() {
    // TODO(level): the position of LevelController::Instance()->player, when there is one.
    return {};
}

bool isMissionRunning() {
    // TODO(level): LevelController::Instance()->gameRunning, when there is a level controller.
    return false;
}

float volumeAt(float squaredDistance, float rangeMin, float rangeMax) {
    const float most = rangeMax * rangeMax;
    return std::max(most - squaredDistance, std::min(rangeMin * rangeMin, most)) / most * kCloseVolume;
}

}  // namespace corvane::hearing
