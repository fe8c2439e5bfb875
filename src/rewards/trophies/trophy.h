#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/data/asset.h"

namespace corvane {

class Sprite;

/// A fact about a game event, such as {"ITEM", "GEMS"}.
struct TrophyCondition {
    static void describe(Type<TrophyCondition>& type);

    std::string ConditionName;
    std::string ConditionValue;
};

using TrophyConditions = std::vector<TrophyCondition>;

/// Bronze, silver or gold.
class TrophyTier : public Asset {
public:
    static void describe(Type<TrophyTier>& type);

    AssetRef<Sprite> ClaimedEmblemSprite;
    AssetRef<Sprite> UnclaimedEmblemSprite;
    /// A text key.
    std::string NameId;
    Color TextColor;
    Color HeaderColor;
    /// The cards that a claim gives, for an ordinary trophy and for a secret one.
    int TokensRewarded = 0;
    int TokensRewardedSecret = 0;

private:
    void onLoad() override;
    void updateVariables();
};

/// A long-term goal, or the counter of a daily task. It goes from in progress to ready to claim to finished.
class Trophy : public Asset {
public:
    static void describe(Type<Trophy>& type);

    bool IsLocked() const;
    bool IsProgressCompleted() const;
    bool IsReadyToClaim() const;
    /// Completed and claimed.
    bool IsFinished() const { return IsProgressCompleted() && !IsReadyToClaim(); }

    /// Made from the asset's name. Also the text key of the trophy's name.
    std::string Id;
    /// A text key; {0} takes the target.
    std::string DescriptionId;
    int TargetValueProgress = 1;
    AssetRef<Sprite> Icon;
    AssetRef<TrophyTier> Tier;
    /// A secret trophy takes no progress until this many of its tier are finished.
    int AmountOfTrophiesToUnlock = 0;
    /// Can no longer be earned, and is shown only to those who have it.
    bool Legacy = false;
    bool isDailyTask = false;
    /// An event counts unless it contradicts one of these.
    TrophyConditions Conditions;

private:
    void onLoad() override { initialize(); }
    void initialize();
};

using TrophyList = std::vector<AssetRef<Trophy>>;

}  // namespace corvane
