/*
 * Reads the sound switches from the profile and the hero's place from the current level, and turns
 * a distance into a volume.
 */
#include "shell/audio/hearing.h"

#include <algorithm>

#include "level/session/level_controller.h"
#include "state/game_data.h"

namespace corvane::hearing {

bool areEffectsOn() { return !GameData::Instance() || GameData::Instance()->isSoundEnabled(); }

bool isMusicOn() { return !GameData::Instance() || GameData::Instance()->isMusicEnabled(); }

std::optional<Vec3> heroPosition() {
    const Ref<LevelController> level = LevelController::Instance();
    if (!level || !level->player) return {};
    return level->player->position();
}

bool isMissionRunning() { return LevelController::Instance() && LevelController::Instance()->gameRunning; }

// With ranges 5 and 32, a distance of 16 gives (1024 - 256) / 1024 * 1.3 = 0.975. rangeMax must
// not be 0, as its square is the divisor.
float volumeAt(float squaredDistance, float rangeMin, float rangeMax) {
    const float most = rangeMax * rangeMax;
    return std::max(most - squaredDistance, std::min(rangeMin * rangeMin, most)) / most * kCloseVolume;
}

}  // namespace corvane::hearing
