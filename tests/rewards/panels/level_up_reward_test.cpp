/*
 * Pays out the rewards of levels gained: coins by level band, or a skill where the level unlocks
 * one. The cases set the last level paid and the player's level, or add XP, then show the panel
 * and tap it open and on. They check the balance, the skills owned and the last level paid, up to
 * the largest numbers an int can hold.
 */
#include <algorithm>
#include <climits>
#include <set>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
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

    // The buttons appear as the animations go on, so this runs the game until the named one
    // exists. A failed ASSERT leaves this helper but not the test that called it.
    void tap(std::string_view name) {
        ASSERT_TRUE(runUntil([&] { return static_cast<bool>(SceneObject::findByName(name)); }));
        SceneObject::findByName(name)->find<Button>()->click();
    }
};

TEST_F(LevelUpReward, PaysEachLevelInTurnAndGivesTheBackKeyBack) {
    // Level 2 counts as paid and the XP reaches level 4, so levels 3 and 4 are waiting.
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
    // Level 3 pays the 100 coins; level 4 gives the Shotgun and no coins.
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
    // Takes the least scale over ten frames, so a tile that shrank or grew even briefly would end
    // below 1.
    for (int frame = 0; frame < 10; ++frame, runFrames()) smallest = std::min(smallest, coins->localScale().x);
    EXPECT_EQ(smallest, 1);

    tap("RewardPanel/Continue");
    // The skill's tile hangs beside the panel, not under it, so the search starts from the parent.
    const Ref<SceneObject> skill = panel->object().parent()->findChild("Rewards/Reward");
    tap("RewardPanel/TapToOpen");
    ASSERT_TRUE(runUntil([&] { return skill->isActive(); }));
    // Checked as soon as the tile is active, while it is still growing.
    EXPECT_LT(skill->localScale().x, 1);
    ASSERT_TRUE(runUntil([&] { return static_cast<bool>(SceneObject::findByName("RewardPanel/Continue")); }));
    EXPECT_EQ(skill->localScale().x, 1);
}

// A few waiting levels keep a showing each; more come on one, so that two taps pay them.
TEST_F(LevelUpReward, UpToFiveWaitingLevelsAreShownOneByOneAndMoreTogether) {
    // Five is the last count shown singly: 5 waiting levels take 5 showings, 6 take one.
    for (const auto& [waiting, showings] : {std::pair{5, 5}, {6, 1}}) {
        hub().setPlayerLevelRewardGiven(100);
        // Sets the level directly. Above level 100 each level pays 1000 coins, so the sum is 1000
        // × waiting.
        profile().level = 100 + waiting;
        const int coins = hub().getCoins();
        const auto panel = show();
        int shown = 0;
        // The panel closes itself after its last showing, which ends the loop.
        while (panel->object().isActive()) {
            tap("RewardPanel/TapToOpen");
            tap("RewardPanel/Continue");
            ++shown;
        }
        EXPECT_EQ(shown, showings) << waiting;
        EXPECT_EQ(hub().getPlayerLevelRewardGiven(), 100 + waiting);
        EXPECT_EQ(hub().getCoins(), coins + 1000 * waiting) << waiting;
    }
}

TEST_F(LevelUpReward, AGiftOfAllTheXpThereIsPaysEveryLevelOnOneShowing) {
    hub().setPlayerLevelRewardGiven(1);
    const int coins = hub().getCoins();
    // Noted before the payout, since a skill owned beforehand is replaced by coins.
    const std::vector<std::string> owned = hub().GetBoughtSkillsIds();
    hub().addXp(INT_MAX);
    const int level = hub().getPlayerLevel();
    ASSERT_GT(level, 50000);

    const auto panel = show();
    tap("RewardPanel/TapToOpen");
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(SceneObject::findByName("RewardPanel/Continue")); }));
    const Ref<Text> named = SceneObject::findByName("RewardPanel/Description")->find<Text>();
    EXPECT_TRUE(named->fitsItsRect()) << named->text();
    // The comma after the name shows that the Shotgun is part of a list.
    EXPECT_THAT(named->text(), testing::HasSubstr(hub().getSkills()->Shotgun->GetName() + ", "));
    tap("RewardPanel/Continue");
    runSeconds(2);
    EXPECT_FALSE(panel->object().isActive());
    EXPECT_EQ(hub().getPlayerLevelRewardGiven(), level);

    // Level by level: the first skill of a level that unlocks one, unless it was owned; else the coins of its band.
    std::set<int> skillLevels;
    std::int64_t expectedCoins = 0;
    for (const auto& [id, skill] : hub().getSkills()->SkillsDictionary) {
        // The insert fails for a second skill of the same level, so it is passed over and not
        // expected as a reward.
        if (!skill->IsUnlockedByLevel || !skillLevels.insert(skill->LevelRequirement).second) continue;
        if (skill->LevelRequirement < 2 || Utils::isInArray(skill->Id, owned)) {
            // Taking the level out again makes the loop below count coins for it.
            skillLevels.erase(skill->LevelRequirement);
            continue;
        }
        EXPECT_TRUE(Utils::isInArray(skill->Id, hub().GetBoughtSkillsIds())) << skill->Id;
    }
    // Level 1 counts as paid, so the sum starts at 2. Levels 2 to 9 pay 100, 10 to 19 pay 250, 20
    // to 34 pay 500 and the rest 1000.
    for (int paid = 2; paid <= level; ++paid) {
        if (!skillLevels.contains(paid)) expectedCoins += paid < 10 ? 100 : paid < 20 ? 250 : paid < 35 ? 500 : 1000;
    }
    EXPECT_EQ(hub().getCoins(), coins + expectedCoins);
}

// As a balance refuses what it cannot hold, so the level refuses XP that would take it past the last that it can count.
TEST_F(LevelUpReward, WhatCannotBeCountedIsRefusedAndTheRestPaid) {
    // Room for 2500 coins: two payments of 1000 leave 500, and a third would overflow. All ten
    // levels are still booked as paid.
    profile().coins = INT_MAX - 2500;
    hub().setPlayerLevelRewardGiven(100);
    profile().level = 110;
    show();
    tap("RewardPanel/TapToOpen");
    tap("RewardPanel/Continue");
    EXPECT_EQ(hub().getCoins(), INT_MAX - 500) << "two levels of 1000 fit, and the other eight are refused";
    EXPECT_EQ(hub().getPlayerLevelRewardGiven(), 110);

    // The first gain is exactly one level and reaches INT_MAX - 1, the highest allowed. The second
    // starts there and is refused. The third would pass it, so it is refused whole and not paid in
    // part.
    const struct {
        int level, xp, reached;
    } gains[] = {
        {INT_MAX - 2, 42700, INT_MAX - 1}, {INT_MAX - 1, 42700, INT_MAX - 1}, {INT_MAX - 2, INT_MAX, INT_MAX - 2}};
    for (const auto& [start, xp, reached] : gains) {
        profile().level = start;
        profile().xpRest = 0;
        hub().addXp(xp);
        EXPECT_EQ(hub().getPlayerLevel(), reached) << start << " + " << xp;
        EXPECT_EQ(hub().getPlayerXp(), 0) << start << " + " << xp;
    }
}

TEST_F(LevelUpReward, KeepsItsOwnCoinTableWhenTheRemoteOneIsUneven) {
    // One amount for three thresholds does not match, so the whole remote table is dropped and
    // level 10 pays the built-in 250.
    relaunch(R"({"Player": {"RewardedCoinsAmounts": "7", "RewardedCoinsLevelThresholds": "1,2,3"}})");
    hub().setPlayerLevelRewardGiven(9);
    EXPECT_EQ(show()->getCoinsAmount(), 250);
}

}  // namespace

}  // namespace corvane
