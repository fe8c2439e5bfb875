#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/vector.h"
#include "engine/data/asset.h"
#include "level/planet_ids.h"
#include "state/level_end_state.h"

namespace corvane {

class BossFightConfig;
class Mission;
struct LiveEvent;
struct SessionPlayerGhostData;

/// The mission or match being prepared or played. It is never saved. The values given here are those after `reset`.
struct SessionData {
    /// For a new mission. Keeps the mission, its boss, the final health and the replay mark.
    void reset();
    /// For a new attempt at the same mission: clears what it collects and earns. The button counts, the lowest health
    /// and the "without" marks go on from the attempt before.
    void clearCounts();

    /// The campaign mission, counted from 0.
    int activeLevel = 0;
    bool isBossLevel = false;
    bool isHordeSession = false;
    PlanetIds activePlanet = PlanetIds::PLANET_JUNGLE;
    /// When negative, the map is seeded with `activeLevel`.
    int levelSeed = -1;
    float levelDecoPercentage = -1;
    Vec2 mapSize{20, 30};
    AssetRef<Mission> mission;
    AssetRef<BossFightConfig> bossFightConfig;
    std::shared_ptr<LiveEvent> liveEvent;
    std::vector<std::shared_ptr<SessionPlayerGhostData>> playerGhosts;
    bool isPlayingPreviousCompletedLevel = false;
    bool shouldSkipAfterAnimation = false;

    /// Game time.
    float startTimestamp = -1;
    /// Fractions of full health.
    float lowestPlayerHealthPercentage = 1;
    float finalPlayerHealthPercentage = 0;

    int mandatoryObjectivesXpAmount = 0;
    int mandatoryObjectivesCoinsAmount = 0;
    int optionalObjectivesXpAmount = 0;
    int optionalObjectivesCoinsAmount = 0;
    /// Spawned enemies that are still alive.
    int enemySpawnCount = 0;
    int enemyKillCount = 0;
    int enemyXpAmount = 0;
    int enemyCoinsAmount = 0;
    int collectedGemCount = 0;
    int collectedCoinCount = 0;
    int collectedCrystalCount = 0;

    int attackButtonUse = 0;
    int skillIndex0ButtomUse = 0;
    int skillIndex1ButtomUse = 0;
    int skillIndex2ButtomUse = 0;

    int failureCountInCurrentMission = 0;
    int revives = 0;
    int earnedStars = 0;
    bool withoutShootingFromGun = true;
    bool withoutRobotDeath = true;
    bool withoutOverheat = true;
    bool artifactCollected = false;
    bool optionsPanelVisited = false;
    /// "empty", "killed" or "notKilled".
    std::string goblinStatus = "empty";
    LevelEndState levelReturnState = LevelEndState::STATE_NONE;
};

}  // namespace corvane
