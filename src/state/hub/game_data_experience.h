#pragma once

#include <optional>

#include "state/hub/accessor_family.h"

namespace corvane {

/// Experience and the player's level, which has no maximum.
class GameDataExperience : public AccessorFamily<GameDataExperience> {
public:
    static void describe(Type<GameDataExperience>& type);

    int getPlayerLevel() const;
    /// What has been gathered inside the current level.
    int getPlayerXp() const;
    /// A negative amount never lowers the level. A gain is refused, with nothing changed, where the level it leads to
    /// could not be counted.
    void addXp(int xp);

    /// With `oneLevelUp`, the single step that ends at `level`. Otherwise all steps from `fromLevel` on, or from the
    /// player's level when that is no level below `level`.
    int GetExperienceToLevel(int level, bool oneLevelUp = true, int fromLevel = -1) const;
    int getRemainingXpToLevelUp() const;
    /// 0..1.
    float getPlayerLevelProgress() const;

    /// What a gain would lead to, for bars that animate it. These change nothing.
    int getPlayerLevelAfterAdd(int xp, int startLevel, int prevXPRest) const;
    int getPlayerRestXPAfterAdd(int xp, int startLevel, int prevXPRest) const;
    float getPlayerLevelProgressAfterAdd(int xp, int startLevel, int startRestXp) const;

    /// The highest level whose reward has been handed out.
    int getPlayerLevelRewardGiven() const;
    void setPlayerLevelRewardGiven(int value);

    /// What a mission of that many seconds is worth.
    int getXpForTime(float time) const;

    /// Entry i leads from level i + 1 to the next, and the last goes for all further levels. All are positive.
    const std::vector<int>& PlayerExperience() const;
    /// Rereads that table from remote configuration.
    void updateXpVariable();

    void disableLevelUpPopup() { DebugDisableLevelUpPopup = true; }
    bool DebugDisableLevelUpPopup = false;

    Event<> PlayerXpChanged;
    Event<> PlayerLevelChanged;

private:
    struct Standing {
        int level;
        int xpRest;
    };
    /// None where the level would pass the highest that can be counted.
    std::optional<Standing> standingAfter(int xp, Standing start) const;
    int stepFrom(int level) const;

    int _xpStartingValue = 0;
    float _xpLostPerSecond = 0;

    mutable std::vector<int> _playerExperience;
};

}  // namespace corvane
