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

TEST_F(LevelUpReward, KeepsItsOwnCoinTableWhenTheRemoteOneIsUneven) {
    relaunch(R"({"Player": {"RewardedCoinsAmounts": "7", "RewardedCoinsLevelThresholds": "1,2,3"}})");
    hub().setPlayerLevelRewardGiven(9);
    EXPECT_EQ(show()->getCoinsAmount(), 250);
}

}  // namespace

}  // namespace corvane
