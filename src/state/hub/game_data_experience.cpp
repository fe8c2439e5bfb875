/*
 * Keeps the player's level and the experience gathered inside it in the saved profile. Real gains
 * and the previews for animated bars both go through standingAfter, which climbs level by level
 * using the step costs from stepFrom, so a preview agrees with the gain that follows. The step
 * table is read from remote configuration on first use and kept until updateXpVariable rereads it.
 */
#include <climits>

#include "engine/scene/describe.h"
#include "shell/attribution/attribution_integration.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/profile/player_data.h"

namespace corvane {
namespace {

/// A mission that ends sooner than this was not played.
constexpr float kShortestRewardedSeconds = 10;
constexpr int kMilestoneLevels[] = {5, 10, 15, 20};
constexpr int kHighestLevel = INT_MAX - 1;

std::vector<int> defaultExperienceTable() {
    constexpr int kLevels = 30;
    constexpr int kRisePerLevel = 1400;
    // After the three given steps each costs 1400 more than the one before: 6300, 7700 and so on
    // up to 42700 for the thirtieth.
    std::vector<int> table{3500, 4000, 4900};
    while (table.size() < kLevels) table.push_back(table.back() + kRisePerLevel);
    return table;
}

std::vector<int> readExperienceTable() {
    std::vector<int> table =
        RemoteConfigManager::GetResourceAttributeArray("Player", "Experience", defaultExperienceTable());
    // One bad entry rejects the whole table. A step of zero would let standingAfter climb without
    // using up experience, and getPlayerLevelProgress would divide by it.
    if (std::ranges::all_of(table, [](int step) { return step > 0; })) return table;

    Debug::LogWarning("The remote experience table has a level that costs nothing; keeping the built-in one");
    return defaultExperienceTable();
}

void reportLevel(int level) {
    AttributionIntegration::TrackEvent("af_level_achieved", {{"af_level", toText(level)}});
    if (std::ranges::count(kMilestoneLevels, level)) AttributionIntegration::TrackEvent("af_level_" + toText(level));
}

}  // namespace

void GameDataExperience::describe(Type<GameDataExperience>& type) {
    DESCRIBE_FIELDS(type, _xpStartingValue, _xpLostPerSecond);
}

int GameDataExperience::getPlayerLevel() const { return profile().level; }
int GameDataExperience::getPlayerXp() const { return profile().xpRest; }

void GameDataExperience::addXp(int xp) {
    const std::optional<Standing> gained = standingAfter(xp, {getPlayerLevel(), getPlayerXp()});
    // As a balance refuses coins that it cannot hold, the level refuses a gain that it cannot count.
    if (!gained) return;
    const Standing reached = *gained;
    profile().xpRest = reached.xpRest;
    // Both fields are stored before any event goes out, so listeners read the new standing. A gain
    // across several levels gives one level event and one report, for the final level.
    if (std::exchange(profile().level, reached.level) != reached.level) {
        PlayerLevelChanged();
        reportLevel(reached.level);
    }
    PlayerXpChanged();
}

int GameDataExperience::GetExperienceToLevel(int level, bool oneLevelUp, int fromLevel) const {
    if (level < 2) return 0;
    if (oneLevelUp) return stepFrom(level - 1);

    int total = 0;
    // Level 4 from level 2 costs 4000 + 4900 = 8900 with the built-in table. If the player's level
    // is used and is already at or above the target, the sum is 0.
    const int start = fromLevel > 0 && fromLevel < level ? fromLevel : getPlayerLevel();
    for (int passed = start; passed < level; ++passed) total = wrappingAdd(total, stepFrom(passed));
    return total;
}

int GameDataExperience::getRemainingXpToLevelUp() const { return stepFrom(getPlayerLevel()) - getPlayerXp(); }

float GameDataExperience::getPlayerLevelProgress() const {
    return static_cast<float>(getPlayerXp()) / static_cast<float>(stepFrom(getPlayerLevel()));
}

int GameDataExperience::getPlayerLevelAfterAdd(int xp, int startLevel, int prevXPRest) const {
    // A refused gain falls back to the start values, just as addXp leaves the profile alone.
    return standingAfter(xp, {startLevel, prevXPRest}).value_or(Standing{startLevel, prevXPRest}).level;
}

int GameDataExperience::getPlayerRestXPAfterAdd(int xp, int startLevel, int prevXPRest) const {
    return standingAfter(xp, {startLevel, prevXPRest}).value_or(Standing{startLevel, prevXPRest}).xpRest;
}

float GameDataExperience::getPlayerLevelProgressAfterAdd(int xp, int startLevel, int startRestXp) const {
    const Standing reached = standingAfter(xp, {startLevel, startRestXp}).value_or(Standing{startLevel, startRestXp});
    return static_cast<float>(reached.xpRest) / static_cast<float>(stepFrom(reached.level));
}

int GameDataExperience::getPlayerLevelRewardGiven() const { return profile().levelRewardGiven; }
void GameDataExperience::setPlayerLevelRewardGiven(int value) { profile().levelRewardGiven = value; }

int GameDataExperience::getXpForTime(float time) const {
    if (time < kShortestRewardedSeconds) return 0;
    return std::max(toInt(static_cast<float>(_xpStartingValue) - _xpLostPerSecond * time), 0);
}

const std::vector<int>& GameDataExperience::PlayerExperience() const {
    if (_playerExperience.empty()) _playerExperience = readExperienceTable();
    return _playerExperience;
}

// The saved level and rest are not recalculated; if steps became cheaper, the next addXp settles
// the difference.
void GameDataExperience::updateXpVariable() { _playerExperience = readExperienceTable(); }

std::optional<GameDataExperience::Standing> GameDataExperience::standingAfter(int xp, Standing start) const {
    int level = start.level;
    // Added in 64 bits, since the sum can exceed an int. Level 1 with 3000, gaining 5000, has
    // 8000: less 3500 and 4000, that leaves level 3 with 500.
    std::int64_t rest = std::int64_t{start.xpRest} + xp;
    while (rest >= stepFrom(level)) {
        // The level after the player's is shown and rewarded too, so it must be a number as well.
        if (level >= kHighestLevel) return std::nullopt;
        rest -= stepFrom(level++);
    }
    return Standing{level, static_cast<int>(rest)};
}

int GameDataExperience::stepFrom(int level) const {
    const std::vector<int>& table = PlayerExperience();
    // This must precede the lookup, where a negative level would turn into a huge unsigned index.
    // Past the end the last entry repeats: level 31 of 30 entries reads index 29.
    if (level < 1) return 0;
    return table[std::min<std::size_t>(level, table.size()) - 1];
}

}  // namespace corvane
