/*
 * Clicks through the main menu to the upgrade popup and checks what a press or a finished video
 * does to level, cards, coins, XP and the price label. State is given through the hub first, and
 * the popup is opened on it afterwards. Tests with videos begin with offerVideos, since it
 * relaunches the game and completes the tutorial anew before cards and coins are handed out.
 * Buttons and labels are found by their path in the scene, so a renamed object breaks the tests
 * that name it.
 */
#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/audio/sound_config.h"
#include "shop/ads/rewarded_video.h"
#include "shop/ads/tolv_ads.h"
#include "shop/ads/tolv_mediation_implementation.h"
#include "skills/menu/skill_upgrade_popup.h"
#include "support/game_test.h"
#include "ui/buttons/disableable_button.h"

namespace corvane {
namespace {

using testing::HasSubstr;

/// The upgrade popup over the weapons panel, on the assault rifle, which the common price list prices.
class SkillUpgrades : public GameTest {
protected:
    SkillUpgrades() { hub().completeTutorialWithoutUltraBossAnimation(); }

    /// With rewarded videos that upgrade for free below the threshold, and cut the price by a percentage from there.
    void offerVideos(int percentage, int threshold = 3) {
        // The remote values are texts, so the numbers are quoted too: offerVideos(20) sends "3" as
        // the threshold and "20" as the percentage.
        relaunch(R"({"AdsRewardedVideos_Android": {"Upgrade4AdEnabled": "true", "Upgrade4AdTresholdLevel_COMMON": ")" +
                 std::to_string(threshold) + R"(", "Upgrade4AdPercentage_COMMON": ")" + std::to_string(percentage) +
                 R"("}})");
        // The constructor did this for the first launch; the relaunched game needs it again.
        hub().completeTutorialWithoutUltraBossAnimation();
        instantiate(loadTemplate("Prefabs/Managers/AdvertisementManager"));
        // Asked before the ad network has started, the ads would complain.
        ASSERT_TRUE(runUntil(
            [] { return TolvAds::IsRegistered(typeid(TolvMediationImplementation)) && isRewardedVideoReady(); }));
    }
    // Returns nothing because ASSERT_TRUE needs a void function. A failed assertion leaves this
    // helper but not the test that called it.
    void openOn(std::string_view navigationButton) {
        ASSERT_TRUE(Scenes::load("MainMenu"));
        runFrames(3);
        click(navigationButton);
        runFrames(2);
        // Any button but "GearButton" leads to the weapons panel: "WeaponsButton" ends in a click
        // on "Weapons/Content/Stage/Actions/Upgrade".
        click(std::string(navigationButton == "GearButton" ? "Gear" : "Weapons") + "/Content/Stage/Actions/Upgrade");
        runFrames();
    }
    /// The rifle at a level, with the cards for the next.
    static void rifleAt(int level, int tokens) {
        // This adds to the level that the rifle has, so the argument is the level reached only
        // while the rifle is still at 0.
        hub().increaseSkillLevel("ASSAULT_RIFLE", level);
        hub().addTokens("ASSAULT_RIFLE", tokens);
    }

    /// The rifle at level 3 with the cards for the next, 1000 coins, and the popup open on it with videos that cut the
    /// price by a percentage.
    void openOnTheRifleAtThree(int percentage) {
        offerVideos(percentage);
        // 8 cards pay for the step from level 3 and 12 for the step from level 4, so a test can
        // upgrade twice in a row.
        rifleAt(3, 8 + 12);
        // Enough for both steps even at full price, 200 + 350 = 550, so coins don't stand in the
        // way.
        hub().addCoins(1000, "test", false);
        openOn("WeaponsButton");
    }

    // The result of the search is dereferenced at once, so the popup has to be open.
    static SkillUpgradePopup& popup() { return *SceneObject::findByName("SkillUpgrade")->find<SkillUpgradePopup>(); }
    static std::string price() {
        return SceneObject::findByName("SkillUpgrade/Window/Buttons/Upgrade/Label")->find<Text>()->text();
    }
    static void upgrade() { SceneObject::findByName("SkillUpgrade/Window/Buttons/Upgrade")->find<Button>()->click(); }
    static void click(std::string_view path) { SceneObject::findByName(path)->find<Button>()->click(); }
    static int level() { return hub().getSkillLevel("ASSAULT_RIFLE"); }
    // The looping sound stands for the running countdown. One playing source is enough, whoever
    // started it.
    static bool isCounting() {
        return std::ranges::any_of(SoundConfig::getSpecs(SoundIds::SOUND_EXP_LOOP)->sources,
                                   [](const Ref<SoundSource>& source) { return source->isPlaying(); });
    }
};

TEST_F(SkillUpgrades, AnUpgradeSpendsCardsAndCoinsAndGivesTheXpOnShow) {
    hub().SetGDPRAnalyticsAndSupport(true);
    rifleAt(0, 2);
    hub().addCoins(30, "test", false);
    openOn("WeaponsButton");
    EXPECT_THAT(price(), HasSubstr("20"));
    // A tenth of the 3500 XP between levels 1 and 2.
    EXPECT_EQ(SceneObject::findByName("SkillUpgrade/Window/Content/Xp/Amount")->find<Text>()->text(),
              "+350<size=26> XP</size>");
    // Read after the tutorial and before the upgrade, so that the check below measures the gain
    // alone.
    const int xp = hub().getPlayerXp();

    upgrade();
    EXPECT_EQ(level(), 1);
    EXPECT_EQ(hub().getTokenCount("ASSAULT_RIFLE"), 1);
    EXPECT_EQ(hub().getCoins(), 10);
    EXPECT_EQ(hub().getPlayerXp(), xp + 350);
    // The list counts levels from 1 while the hub counts from 0, so level 1 reads "LV 2".
    EXPECT_EQ(
        SceneObject::findByName("Weapons/Content/List/Viewport/Content/ASSAULT_RIFLE/Level")->find<Text>()->text(),
        "LV 2");
    const DataNode event = eventsSent("analytics", "weapons_upgrade").at(0);
    EXPECT_EQ(event.at("weaponName").asText(), "AssaultRifle");
    // The event carries the level from which the upgrade started, not the one it reached.
    EXPECT_EQ(event.at("skillLevel").asText(), "0");
    EXPECT_EQ(event.at("coinsSpent").asText(), "20");
    // One card of the two that the next level needs.
    EXPECT_FALSE(SceneObject::findByName("SkillUpgrade/Window/Buttons/Upgrade")->find<DisableableButton>()->GetState());
}

TEST_F(SkillUpgrades, TheFireworksOfAnUpgradeLeaveNothingBehind) {
    rifleAt(0, 1);
    hub().addCoins(20, "test", false);
    openOn("WeaponsButton");
    // Taken while the popup is open but before the upgrade, so the one extra child is the effect,
    // which has to be gone within 3 seconds.
    const int children = popup().object().childCount();
    upgrade();
    EXPECT_EQ(popup().object().childCount(), children + 1);
    runSeconds(3);
    EXPECT_EQ(popup().object().childCount(), children);
}

TEST_F(SkillUpgrades, TooFewCoinsChangeNothingAndTellWhatIsMissing) {
    int missing = 0;
    // The callback writes to a local variable by reference, so the variable has to outlive the
    // last time the event is raised, here in upgrade().
    hub().NotEnoughCoins.add(Callback<int>::unowned([&](int amount) { missing = amount; }));
    // 3 cards are more than the 2 that this step needs, so the coins are the one thing lacking.
    rifleAt(1, 3);
    hub().addCoins(10, "test", false);
    openOn("WeaponsButton");
    upgrade();
    // The step from level 1 costs 50 and 10 are there: 50 - 10 = 40.
    EXPECT_EQ(missing, 40);
    EXPECT_EQ(level(), 1);
    EXPECT_EQ(hub().getTokenCount("ASSAULT_RIFLE"), 3);
    EXPECT_EQ(hub().getCoins(), 10);
}

TEST_F(SkillUpgrades, AGearUpgradeIsReportedAsGear) {
    hub().SetGDPRAnalyticsAndSupport(true);
    hub().addTokens("GRENADE", 1);
    hub().addCoins(20, "test", false);
    // openOn would press Upgrade straight after opening the panel. Here the grenade has to be
    // picked from the list between the two clicks.
    ASSERT_TRUE(Scenes::load("MainMenu"));
    runFrames(3);
    click("GearButton");
    runFrames(2);
    click("Gear/Content/List/Viewport/Content/GRENADE");
    click("Gear/Content/Stage/Actions/Upgrade");
    runFrames();
    upgrade();
    EXPECT_EQ(hub().getSkillLevel("GRENADE"), 1);
    const DataNode event = eventsSent("analytics", "gear_upgrade").at(0);
    EXPECT_EQ(event.at("type").asText(), "GRENADE");
    EXPECT_FALSE(event.find("weaponName"));
}

TEST_F(SkillUpgrades, AtTheLastLevelThereIsNothingToBuy) {
    // Cards are plentiful, so a lack of them can't be why the button is missing.
    rifleAt(11, 50);
    openOn("WeaponsButton");
    EXPECT_FALSE(SceneObject::findByName("SkillUpgrade/Window/Buttons/Upgrade"));
    EXPECT_FALSE(SceneObject::findByName("SkillUpgrade/Window/Content/Xp"));
    EXPECT_TRUE(SceneObject::findByName("SkillUpgrade/Window/Content/Max"));
    EXPECT_FALSE(SceneObject::findByName("SkillUpgrade/Window/Buttons/Video"));
}

TEST_F(SkillUpgrades, TheBackKeyClosesThePopupAndTheTopBarForgetsThePreview) {
    rifleAt(0, 1);
    openOn("WeaponsButton");
    EXPECT_TRUE(hub().executeAndroidBackButtonAction());
    EXPECT_FALSE(SceneObject::findByName("SkillUpgrade"));
    // The popup has to give the back key up as it closes, or the next press would reach a popup
    // that is gone.
    EXPECT_FALSE(hub().getAndroidBackButton());
    EXPECT_FALSE(SceneObject::findByName("TopBar/Experience/Preview"));
}

TEST_F(SkillUpgrades, AnUpgradeThatRaisesThePlayersLevelOpensTheRewardLater) {
    rifleAt(0, 1);
    hub().addCoins(20, "test", false);
    // The levels up to the one whose reward the tutorial paid, and all but a little of the next.
    const int paid = hub().getPlayerLevelRewardGiven();
    // With false the hub sums the steps up to that level. Stopping 100 XP short leaves a gap
    // smaller than what the upgrade gives, so the upgrade itself crosses the level.
    hub().addXp(hub().GetExperienceToLevel(paid + 1, false) - 100);
    openOn("WeaponsButton");
    upgrade();
    EXPECT_EQ(hub().getPlayerLevel(), paid + 1);
    EXPECT_TRUE(SceneObject::findByName("RewardPanel/LevelUp"));
    // The level-up panel is there at once, but its info comes between 2.3 and 2.7 seconds after
    // the upgrade.
    runSeconds(2.3f);
    EXPECT_FALSE(SceneObject::findByName("RewardPanel/Info"));
    runSeconds(0.4f);
    EXPECT_TRUE(SceneObject::findByName("RewardPanel/Info"));
}

TEST_F(SkillUpgrades, BelowTheThresholdAVideoUpgradesForNothing) {
    offerVideos(20);
    rifleAt(2, 5);
    openOn("WeaponsButton");
    // The popup's handler is called directly, as if a video had ended with success. The player has
    // no coins, so the level gained can't have been paid for.
    popup().OnRewardedVideoEnded(true);
    EXPECT_EQ(level(), 3);
    EXPECT_EQ(hub().getCoins(), 0);
}

TEST_F(SkillUpgrades, FromTheThresholdAVideoCutsThePriceOfOneUpgrade) {
    // Level 3 equals the default threshold, which makes it the first level where a video cuts the
    // price instead of upgrading for free.
    openOnTheRifleAtThree(20);
    EXPECT_THAT(SceneObject::findByName("SkillUpgrade/Window/Buttons/Video/Label")->find<Text>()->text(),
                HasSubstr("20% OFF"));
    popup().OnRewardedVideoEnded(true);
    runSeconds(0.15f);
    // From 200 towards 160 in steps of 4 each tenth of a second.
    EXPECT_THAT(price(), HasSubstr("192"));
    EXPECT_TRUE(isCounting());
    // The cut of 40 takes ten steps of 4, about a second. At 1.25 seconds in all, it has reached
    // 160 and the sound has stopped.
    runSeconds(1.1f);
    EXPECT_THAT(price(), HasSubstr("160"));
    EXPECT_FALSE(isCounting());
    EXPECT_FALSE(SceneObject::findByName("SkillUpgrade/Window/Buttons/Video"));

    upgrade();
    EXPECT_EQ(hub().getCoins(), 1000 - 160);
    EXPECT_FALSE(hub().SkillUpgradeDroppedPrice.contains("ASSAULT_RIFLE"));
    // The lower price was used up by the first upgrade, so the step from level 4 costs its full
    // 350.
    upgrade();
    EXPECT_EQ(hub().getCoins(), 1000 - 160 - 350);
}

TEST_F(SkillUpgrades, ACutOfMoreThanTheWholePriceMakesOneUpgradeFreeAndNoMore) {
    openOnTheRifleAtThree(150);
    popup().OnRewardedVideoEnded(true);
    runSeconds(1.2f);
    // 150 percent off 200 would give -100, so the price is held at 0. An entry of 0 means free
    // while no entry means the full price, which is why the entry has to disappear after one
    // upgrade.
    EXPECT_EQ(hub().SkillUpgradeDroppedPrice.at("ASSAULT_RIFLE"), 0);

    upgrade();
    EXPECT_EQ(hub().getCoins(), 1000);
    EXPECT_FALSE(hub().SkillUpgradeDroppedPrice.contains("ASSAULT_RIFLE"));
    upgrade();
    EXPECT_EQ(hub().getCoins(), 1000 - 350);
}

TEST_F(SkillUpgrades, AnUpgradeDuringTheCountdownEndsItOnTheNextLevelsPrice) {
    openOnTheRifleAtThree(20);
    popup().OnRewardedVideoEnded(true);
    runSeconds(0.3f);
    ASSERT_TRUE(isCounting());
    upgrade();
    // The label is still somewhere between 200 and 160, yet the upgrade charges the final price.
    EXPECT_EQ(hub().getCoins(), 1000 - 160);
    // Long enough for the old countdown to have run out. If it were still alive, it would write
    // 160 over the new price.
    runSeconds(1.2f);
    EXPECT_THAT(price(), HasSubstr("350"));
    EXPECT_FALSE(isCounting());
}

TEST_F(SkillUpgrades, ClosingDuringTheCountdownStopsItsSound) {
    offerVideos(20);
    rifleAt(3, 8);
    openOn("WeaponsButton");
    popup().OnRewardedVideoEnded(true);
    runSeconds(0.3f);
    ASSERT_TRUE(isCounting());
    popup().ClosePopup();
    runFrames();
    EXPECT_FALSE(isCounting());
}

TEST_F(SkillUpgrades, ACutTooSmallToSpreadStillEndsOnItsPrice) {
    // With the threshold at 0, level 0 already gets the cut. At the default of 3 the video would
    // upgrade the rifle for free and nothing would count down.
    offerVideos(20, 0);
    rifleAt(0, 1);
    openOn("WeaponsButton");
    // From 20 to 16: less than one coin for each tenth of a second.
    popup().OnRewardedVideoEnded(true);
    runSeconds(1.2f);
    EXPECT_THAT(price(), HasSubstr("16"));
    EXPECT_FALSE(isCounting());
}

TEST_F(SkillUpgrades, NoVideoIsOfferedWhenTheRemoteValuesSwitchItOff) {
    // Videos stay enabled here; it is the percentage of 0 at level 3, where a video would cut the
    // price, that leaves nothing to offer.
    offerVideos(0);
    rifleAt(3, 8);
    openOn("WeaponsButton");
    EXPECT_FALSE(SceneObject::findByName("SkillUpgrade/Window/Buttons/Video"));
}

}  // namespace
}  // namespace corvane
