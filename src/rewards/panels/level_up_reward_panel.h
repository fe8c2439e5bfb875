#pragma once

#include <vector>

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class RewardPanelHandler;
class Skill;
class Text;

/// Pays each level that the player has reached, one showing for each: the skill that it unlocks, or else coins.
/// A level stays unpaid until Continue. Its object is an inactive child of the stage.
class LevelUpRewardPanel : public Component {
public:
    static void describe(Type<LevelUpRewardPanel>& type);

    /// Hides again at once when no level is unpaid.
    void Show();
    void Hide();
    void ContinueClicked();

    static int getRewardedLevel();
    int getCoinsAmount() const;

    Ref<RewardPanelHandler> rewardPanel;

private:
    void onCreate() override;
    void onEnable() override;

    Routine intro();
    Routine DelayedRewardCoroutine(float delay);
    void revealReward();

    Ref<SceneObject> CurrencyReward;
    Ref<Text> CurrencyAmountText;
    Ref<SceneObject> GemsReward;
    /// Of equal length. Each amount is paid from its threshold on.
    std::vector<int> RewardedCoinsAmounts, RewardedCoinsLevelThresholds;

    /// None when the level pays coins.
    AssetRef<Skill> rewardedSkill;
};

}  // namespace corvane
