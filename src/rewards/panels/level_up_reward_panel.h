#pragma once

#include <vector>

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class RewardPanelHandler;
class Skill;
class Text;

/// Pays each level that the player has reached, one showing for each: the skill that it unlocks, or else coins. When
/// more levels wait than a few showings would take, one showing pays them all, so that even a gift of thousands of
/// levels is paid in two taps. A level stays unpaid until Continue. Its object is an inactive child of the stage.
class LevelUpRewardPanel : public Component {
public:
    static void describe(Type<LevelUpRewardPanel>& type);

    /// Hides again at once when no level is unpaid.
    void Show();
    void Hide();
    void ContinueClicked();

    static int getRewardedLevel();
    /// The coins of the rewarded level.
    int getCoinsAmount() const;

    Ref<RewardPanelHandler> rewardPanel;

private:
    void onCreate() override;
    void onEnable() override;

    Routine intro();
    Routine DelayedRewardCoroutine(float delay);
    void revealReward();
    int coinsAt(int level) const;
    /// Gathers what the levels from the rewarded one to `lastLevel` pay.
    void gatherRewards(int lastLevel);

    Ref<SceneObject> CurrencyReward;
    Ref<Text> CurrencyAmountText;
    Ref<SceneObject> GemsReward;
    /// Of equal length. Each amount is paid from its threshold on.
    std::vector<int> RewardedCoinsAmounts, RewardedCoinsLevelThresholds;

    /// The last level that this showing pays.
    int lastRewardedLevel = 0;
    /// The skills that it pays, by level. Empty when it pays only coins.
    std::vector<AssetRef<Skill>> rewardedSkills;
    /// The coins of the levels that pay no skill, less those that the balance could not hold.
    int rewardedCoins = 0;
};

}  // namespace corvane
