#include <algorithm>

#include "engine/ui/button.h"
#include "rewards/panels/level_up_reward_panel.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/skill.h"
#include "state/utils.h"
#include "support/game_test.h"

namespace corvane {
namespace {

class LevelUpReward : public GameTest {
protected:
    Ref<LevelUpRewardPanel> show() {
        const auto panel = spawn("{Canvas: {}, children: [{from: Prefabs/Screens/RewardPanel}]}")
                               ->findInChildren<LevelUpRewardPanel>(Search::InactiveToo);
        panel->Show();
        return panel;
    }

    void tap(std::string_view name) {
        ASSERT_TRUE(runUntil([&] { return static_cast<bool>(SceneObject::findByName(name)); }));
        SceneObject::findByName(name)->find<Button>()->click();
    }
};

TEST_F(LevelUpReward, PaysEachLevelInTurnAndGivesTheBackKeyBack) {
    hub().setPlayerLevelRewardGiven(2);
    hub().addXp(hub().GetExperienceToLevel(4, false));
    const int coins = hub().getCoins();
    const auto panel = show();
    EXPECT_TRUE(hub().getAndroidBackButton());
    for (int level = 3; level <= 4; ++level) {
        tap("RewardPanel/TapToOpen");
        tap("RewardPanel/Continue");
        EXPECT_EQ(hub().getPlayerLevelRewardGiven(), level);
    }
    EXPECT_EQ(hub().getCoins(), coins + 100);
    EXPECT_TRUE(Utils::isInArray(hub().getSkills()->Shotgun->Id, hub().GetBoughtSkillsIds()));
    EXPECT_FALSE(panel->object().isActive());
    EXPECT_FALSE(hub().getAndroidBackButton());
}

// Level 3 pays coins, level 4 a skill. The coin tile comes out at its own size; the skill grows out of the chest.
TEST_F(LevelUpReward, TheCoinsComeOutAtTheirOwnSizeAndASkillGrowsToFullSize) {
    hub().setPlayerLevelRewardGiven(2);
    hub().addXp(hub().GetExperienceToLevel(4, false));
    const auto panel = show();
    const Ref<SceneObject> coins = panel->object().findChild("Coins");
    tap("RewardPanel/TapToOpen");
    ASSERT_TRUE(runUntil([&] { return coins->isActive(); }));
    float smallest = 1;
    for (int frame = 0; frame < 10; ++frame, runFrames()) smallest = std::min(smallest, coins->localScale().x);
    EXPECT_EQ(smallest, 1);

    tap("RewardPanel/Continue");
    const Ref<SceneObject> skill = panel->object().parent()->findChild("Rewards/Reward");
    tap("RewardPanel/TapToOpen");
    ASSERT_TRUE(runUntil([&] { return skill->isActive(); }));
    EXPECT_LT(skill->localScale().x, 1);
    ASSERT_TRUE(runUntil([&] { return static_cast<bool>(SceneObject::findByName("RewardPanel/Continue")); }));
    EXPECT_EQ(skill->localScale().x, 1);
}

TEST_F(LevelUpReward, KeepsItsOwnCoinTableWhenTheRemoteOneIsUneven) {
    relaunch(R"({"Player": {"RewardedCoinsAmounts": "7", "RewardedCoinsLevelThresholds": "1,2,3"}})");
    hub().setPlayerLevelRewardGiven(9);
    EXPECT_EQ(show()->getCoinsAmount(), 250);
}

}  // namespace

}  // namespace corvane
