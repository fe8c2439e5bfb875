#pragma once

#include <string>

#include "engine/data/asset.h"
#include "engine/scene/component.h"
#include "leaderboards/custom_reward.h"

namespace corvane {

class RewardPanelHandler;
class Skill;
class Text;

/// Pays each rank that the player has climbed to, one showing for each: the rank's badge, then its reward out of the
/// chest, which is coins, gems, a gear item, a weapon or a chest of its own. A rank stays unpaid until Continue. Its
/// object is an inactive child of the reward stage.
class RankUpRewardPanel : public Component {
public:
    static void describe(Type<RankUpRewardPanel>& type);

    /// Hides again at once when no rank is unpaid.
    void Show();
    void Hide();
    void ContinueClicked();

    /// The rank whose reward comes next.
    static int getRewardedRank();

    /// The developer command "rankup R": hands out the rewards up to the rank before R, adds the points that R costs,
    /// and shows the panel of the first panel found among the loaded objects.
    static void testRankUp(const std::string& text);

    Ref<RewardPanelHandler> rewardPanel;

private:
    void onEnable() override;

    Routine intro();
    Routine revealAfter(float delay);
    void revealReward();
    /// Whether it opened a chest, whose Continue leads on.
    bool grantReward();
    void showNextRank();

    /// The rank's name, under its badge.
    Ref<Text> RankNameText;
    /// The cards of coin and gem rewards, each with a label for the amount.
    Ref<SceneObject> CoinsReward, GemsReward;
    Ref<Text> CoinsAmountText, GemsAmountText;

    CustomReward reward;
    /// The gear item or weapon of the reward, if it is one.
    AssetRef<Skill> rewardedSkill;
};

}  // namespace corvane
