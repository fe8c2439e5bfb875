#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/asset.h"
#include "level/map/level_piece.h"
#include "level/planet_ids.h"

namespace corvane {

/// The map of a live event.
class LiveEventLevelConfig : public Asset {
public:
    static void describe(Type<LiveEventLevelConfig>& type);

    PlanetIds planetTypeId = PlanetIds::PLANET_JUNGLE;
    int levelSeed = 0;
    float decoPercentage = 0;
    Vec2 mapSize;
    std::vector<CustomLevelPiece> levelPieces;
};

class HordeLevelConfig : public LiveEventLevelConfig {};

class VersusLiveEventLevelConfig : public LiveEventLevelConfig {};

class CoopEventLevelConfig : public LiveEventLevelConfig {
public:
    static void describe(Type<CoopEventLevelConfig>& type);

    std::vector<PlayerSpawnPoint> spawnersPositions;
};

/// A live event's definition.
struct LiveEvent {
    static void describe(Type<LiveEvent>& type);

    /// Whether it runs at that moment, in seconds since 1970: from its start, up to but not including its end.
    bool isRunningAt(std::int64_t timestamp) const { return startTimestamp <= timestamp && timestamp < endTimestamp; }

    /// "HORDE", "BOSSFIGHT", "COOP" or "VERSUS".
    std::string eventType;
    int tournamentId = 0;
    int eventLevel = 0;
    /// UTC, written "2027-01-15 08:00:00"; the schedule reads them into the timestamps.
    std::string startDate;
    std::string endDate;
    std::int64_t startTimestamp = 0;
    std::int64_t endTimestamp = 0;
    /// The resource path of its map, which the hub loads into `levelConfig`.
    std::string mapConfig;
    AssetRef<LiveEventLevelConfig> levelConfig;
    float difficultyHealthMultiplier = 1;
    float difficultyDamageMultiplier = 1;
    float xpMultiplierForEnemies = 1;
};

}  // namespace corvane
