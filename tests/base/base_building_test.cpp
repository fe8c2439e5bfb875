/*
 * Drives the base's building rules through its controller: starting, upgrading, finishing,
 * cancelling, granting and pausing, with their cost in gems and crystals. A test usually puts
 * saved buildings in place first, enters the base, selects a slot and then calls the controller,
 * which acts on the selected slot. Time passes by clock jumps followed by frames, since a build is
 * finished by a frame that finds its end reached. Relaunching in between shows which parts of a
 * build are restored from the saved profile.
 */
#include "base_support.h"
#include "engine/audio/sound_source.h"
#include "engine/ui/image.h"
#include "shell/audio/sound_config.h"
#include "shell/notifications/push_notifications_manager.h"
#include "shop/store/shop_item.h"
#include "state/console_command_manager.h"
#include "state/utils.h"

namespace corvane {
namespace {

using enum BaseBuildingType;
using enum BaseSlotState;

// With only the generator standing, this is also where a granted building lands, because slots 0
// and 1 are left to the tutorials.
constexpr int kFreeSlot = 3;

// Looks for the upgrade notice by its id, so other pending notices do not affect the result.
bool upgradeNoticePending() {
    const auto& pending = PushNotificationsManager::Instance()->pending();
    return std::ranges::any_of(pending, [](const AndroidPushNotification& entry) {
        return entry.Id == LocalPushNotificationIds::NOTIFY_BASE_UPGRADECOMPLETE;
    });
}

// A sound may own several sources, and one that is playing is enough.
bool isHeard(SoundIds id) {
    return std::ranges::any_of(SoundConfig::getSpecs(id)->sources,
                               [](const Ref<SoundSource>& source) { return source->isPlaying(); });
}

using BaseBuilding = BaseTest;

// The price does not grow evenly: the first hour costs twenty gems, the second adds only ten. A
// second past the minute costs nothing more, and a negative time gives -1, so whoever charges the
// price has to deal with time that has already run out.
TEST_F(BaseBuilding, GemPricesOfTimeAndCrystals) {
    // The first pair names its types because the bare braces after it take theirs from it; the
    // seconds are 64-bit like the timestamps.
    for (const auto [seconds, gems] : {std::pair<std::int64_t, int>{0, 0},
                                       {60, 1},
                                       {61, 1},
                                       {1800, 10},
                                       {3600, 20},
                                       {7200, 30},
                                       {86400, 260},
                                       {172800, 383},
                                       {-5, -1}})
        EXPECT_EQ(BaseController::GetHCAmountFromSeconds(seconds), gems) << seconds;
    // Even one crystal costs a gem, and the step to two gems lies between 31 and 32 crystals.
    for (const auto [crystals, gems] : {std::pair{0, 0}, {1, 1}, {31, 1}, {32, 2}})
        EXPECT_EQ(BaseController::ResourceToHc(crystals), gems) << crystals;
}

TEST_F(BaseBuilding, BuildsSurviveARestartAndFinishWithTheirHighestLevel) {
    standing({{kSlotOfGenerator, BUILDING_STANDARD_B}});
    enterBase();
    select(kFreeSlot);
    ASSERT_TRUE(base().StartBuilding(BUILDING_STANDARD_E));

    // The build is still running when the game restarts, so its slot, type and end time have to
    // come from the saved profile.
    relaunch();
    enterBase();
    ASSERT_TRUE(runUntil([] { return slot(kFreeSlot).State == STATE_COMPLETE; }, 12));
    EXPECT_EQ(slot(kFreeSlot).Level, 1);
    EXPECT_EQ(slot(kFreeSlot).MaxLevel, 6) << "or the finished building would open no upgrade panel";
    // The count includes a building from the moment it is started, so finishing it after a restart
    // must not count it a second time.
    EXPECT_EQ(base().GetAlreadyBuiltNumber(BUILDING_STANDARD_E), 1);

    select(kFreeSlot);
    ASSERT_TRUE(base().UpgradeBuilding(false));
    runFrames();
    relaunch();
    enterBase();
    // The index of the running build has to be found again from the saved slots after a launch.
    EXPECT_EQ(base().SlotBeingBuiltIndex(), kFreeSlot);
    EXPECT_EQ(slot(kFreeSlot).State, STATE_BUILDING);
    // Each launch starts the clock at the same moment.
    WallClock::jump(slot(kFreeSlot).BuildTimeEnd - Utils::getSystemTimestamp());
    runFrames();
    EXPECT_EQ(slot(kFreeSlot).Level, 2);
    // Once the upgrade is done no build is tracked, which is written as -1.
    EXPECT_EQ(base().SlotBeingBuiltIndex(), -1);
}

TEST_F(BaseBuilding, ABuildIsHeardAsItStartsAndAsItIsFinished) {
    standing({{kSlotOfGenerator, BUILDING_STANDARD_B}});
    enterBase();
    select(kFreeSlot);
    ASSERT_TRUE(base().StartBuilding(BUILDING_STANDARD_E));
    EXPECT_TRUE(isHeard(SoundIds::SOUND_BASEBUILDING_START_BUILDING));
    // Checked before any time passes, so a completion sound started too early would be caught.
    EXPECT_FALSE(isHeard(SoundIds::SOUND_BASEBUILDING_BUILDING_COMPLETED));

    ASSERT_TRUE(runUntil([] { return slot(kFreeSlot).State == STATE_COMPLETE; }, 12));
    // The slot's state is what ends the wait; these frames leave time for the sound to follow it.
    runFrames();
    EXPECT_TRUE(isHeard(SoundIds::SOUND_BASEBUILDING_BUILDING_COMPLETED));
}

TEST_F(BaseBuilding, TheSlotWhoseTimeRanOutIsTheOneFinished) {
    standing({});
    const std::int64_t now = Utils::getSystemTimestamp();
    // Two builds run at once, slot 3 for 5 seconds and slot 4 for 100. They are written into the
    // saved data before the base is entered, so that the scene loads them as builds under way.
    for (const auto [id, type, end] :
         {std::tuple{3, BUILDING_STANDARD_A, now + 5}, {4, BUILDING_STANDARD_E, now + 100}}) {
        hub().GetBaseBuilderData().Slots.push_back({.Id = id,
                                                    .Tier = 1,
                                                    .BuildingType = type,
                                                    .State = STATE_BUILDING,
                                                    .BuildTimeStart = now,
                                                    .BuildTimeEnd = end});
    }
    enterBase();
    // The controller tracks a single index, and here it names the slot that ends later. Finishing
    // whatever that index names would complete slot 4 after 5 seconds and leave slot 3 building.
    ASSERT_EQ(base().SlotBeingBuiltIndex(), 4);
    WallClock::jump(5);
    runFrames();
    EXPECT_EQ(slot(3).State, STATE_COMPLETE);
    EXPECT_EQ(slot(4).State, STATE_BUILDING);
    EXPECT_EQ(base().SlotBeingBuiltIndex(), 4);
}

TEST_F(BaseBuilding, FinishingEarlyCostsTheTimeLeftAndNeverPaysThePlayer) {
    standing({{kFreeSlot, BUILDING_STANDARD_A}}, 2);
    enterBase();
    hub().addGems(100, "Test");
    select(kFreeSlot);
    // The argument false asks for a timed upgrade, which leaves time on the clock to be bought
    // off.
    ASSERT_TRUE(base().UpgradeBuilding(false));
    base().CompleteBuildingNowFromButton();
    EXPECT_EQ(slot(kFreeSlot).Level, 3);
    // Twenty minutes are left, priced at seven gems: 100 - 7 = 93.
    EXPECT_EQ(hub().getGems(), 93) << "twenty minutes cost seven gems";

    // A paused base lets a build overrun its end, which leaves no time to pay for.
    select(kFreeSlot);
    ASSERT_TRUE(base().UpgradeBuilding(false));
    base().PauseBase();
    WallClock::jump(2 * 3600);
    // The build is over its end by now, and the price table gives -1 for negative time. Charged as
    // it stands, that would hand the player a gem, so the balance has to stay at 93.
    base().CompleteBuildingNowFromButton();
    EXPECT_EQ(slot(kFreeSlot).Level, 4);
    EXPECT_EQ(hub().getGems(), 93);
}

TEST_F(BaseBuilding, FinishingNowFinishesTheSlotThatWasPriced) {
    // A workshop left building by a first visit that was cut short: the visit's reset forgets it.
    standing({{kFreeSlot, BUILDING_STANDARD_E}}, 2);
    BaseBuilderData& saved = hub().GetBaseBuilderData();
    // This makes the next entry count as a first visit even though a building already stands.
    saved.TutorialSeen = false;
    const std::int64_t now = Utils::getSystemTimestamp();
    saved.Slots.push_back({.Id = 0,
                           .Tier = 1,
                           .BuildingType = BUILDING_STANDARD_A,
                           .State = STATE_BUILDING,
                           .BuildTimeStart = now,
                           .BuildTimeEnd = now + 3600});
    enterBase();
    base().UnlockBase();
    hub().addGems(100, "Test");
    select(kFreeSlot);
    ASSERT_TRUE(base().UpgradeBuilding(false));
    // The tracked build is now slot 3 while slot 0 is building too, which is the mix-up this test
    // needs.
    ASSERT_EQ(base().SlotBeingBuiltIndex(), kFreeSlot);

    // The selection, not the tracked index, decides which build is priced and finished. An hour
    // costs twenty gems, so 100 becomes 80, and slot 3 keeps building and stays tracked.
    select(0);
    base().CompleteBuildingNowFromButton();
    EXPECT_EQ(slot(0).State, STATE_COMPLETE);
    EXPECT_EQ(slot(0).Level, 1);
    EXPECT_EQ(hub().getGems(), 80) << "the workshop's hour left costs twenty gems";
    EXPECT_EQ(slot(kFreeSlot).State, STATE_BUILDING) << "the robot workshop's upgrade goes on";
    EXPECT_EQ(slot(kFreeSlot).Level, 2);
    EXPECT_EQ(base().SlotBeingBuiltIndex(), kFreeSlot);
}

TEST_F(BaseBuilding, AnInstantUpgradeWithoutTheGemsStartsNothing) {
    standing({{kFreeSlot, BUILDING_STANDARD_A}}, 2);
    enterBase();
    // Emptying the balance first makes it exactly 19, one gem short of the price of 20.
    hub().spendGems(hub().getGems());
    hub().addGems(19, "Test");
    select(kFreeSlot);
    // The refusal has to come before anything is changed: state, level, tracked build, notice and
    // gems are all compared with what they were.
    EXPECT_FALSE(base().UpgradeBuilding(true));
    EXPECT_EQ(slot(kFreeSlot).State, STATE_COMPLETE);
    EXPECT_EQ(slot(kFreeSlot).Level, 2);
    EXPECT_EQ(base().SlotBeingBuiltIndex(), -1);
    EXPECT_FALSE(upgradeNoticePending());
    EXPECT_EQ(hub().getGems(), 19);
    EXPECT_TRUE(base().GemsShopPanel->isActiveSelf()) << "the player is sent for gems";
    EXPECT_EQ(base().GemsShopPanel->findChild("Dimmer")->find<Image>()->color().a, 1) << "over an opaque background";
    base().HideGemsShop();

    hub().addGems(1, "Test");
    // With 20 gems the same call succeeds and spends them all: 800 / 40 = 20. The twenty minutes
    // of building time are not charged on top.
    EXPECT_TRUE(base().UpgradeBuilding(true));
    EXPECT_EQ(slot(kFreeSlot).Level, 3) << "the 800 crystals of the third level, at forty a gem";
    EXPECT_EQ(slot(kFreeSlot).State, STATE_COMPLETE);
    EXPECT_EQ(hub().getGems(), 0);
}

TEST_F(BaseBuilding, ACancelRefundsTheShareNotBuiltAndWithdrawsTheNotice) {
    standing({{kFreeSlot, BUILDING_STANDARD_A}}, 2);
    enterBase();
    // Read before the upgrade starts, and the balance later ends above it, so UpgradeBuilding
    // itself takes no crystals here and the whole gain is the refund.
    const int crystals = hub().getCrystals();
    select(kFreeSlot);
    ASSERT_TRUE(base().UpgradeBuilding(false));
    EXPECT_TRUE(upgradeNoticePending());
    // Ten of the twenty minutes have passed, so half of the 800 crystals come back.
    WallClock::jump(600);
    base().CancelBuilding();
    EXPECT_EQ(slot(kFreeSlot).State, STATE_COMPLETE);
    EXPECT_EQ(slot(kFreeSlot).Level, 2);
    EXPECT_EQ(hub().getCrystals(), crystals + 400) << "half of the 800 that the third level costs";
    EXPECT_FALSE(upgradeNoticePending());
    // Cancelling also drops the selection, so a slot must be selected again before the next build.
    EXPECT_EQ(base().GetSlotIndexSelectedByPlayer(), -1);

    // A cancelled upgrade falls back to the level it had, while a cancelled first build leaves the
    // slot empty and takes the building out of the count.
    select(4);
    ASSERT_TRUE(base().StartBuilding(BUILDING_STANDARD_E));
    WallClock::jump(5);
    base().CancelBuilding();
    EXPECT_EQ(slot(4).State, STATE_EMPTY);
    EXPECT_EQ(slot(4).BuildingType, BUILDING_NONE);
    EXPECT_EQ(base().GetAlreadyBuiltNumber(BUILDING_STANDARD_E), 0);
    EXPECT_EQ(hub().getCrystals(), crystals + 400 + 100) << "a build cancelled at once gives back all of its price";
}

TEST_F(BaseBuilding, GrantsKeepAHigherLevelAndReplaceARunningBuild) {
    standing({{kFreeSlot, BUILDING_STANDARD_E}}, 2);
    enterBase();
    hub().addGems(100, "Test");
    select(kFreeSlot);
    ASSERT_TRUE(base().UpgradeBuilding(false));
    ASSERT_TRUE(upgradeNoticePending());

    // The tier reaches the base as a grant of level 4 for this building. It overrides the upgrade
    // to level 3 and must clear everything that belonged to it: the tracked index, the building
    // state and the pending notice.
    hub().setRobotTier(2);
    EXPECT_EQ(slot(kFreeSlot).Level, 4);
    EXPECT_EQ(slot(kFreeSlot).State, STATE_COMPLETE);
    EXPECT_EQ(base().SlotBeingBuiltIndex(), -1);
    EXPECT_FALSE(upgradeNoticePending());
    select(kFreeSlot);
    EXPECT_TRUE(base().UpgradeBuilding(false)) << "the replaced build leaves the slot free to be upgraded";
    base().CompleteBuildingNowFromButton();

    // The slot has reached level 5 by now, so a grant of level 4 is refused and lowers nothing.
    EXPECT_FALSE(base().AddBuildingAtLevel(BUILDING_STANDARD_E, 4, false));
    EXPECT_EQ(slot(kFreeSlot).Level, 5);
}

TEST_F(BaseBuilding, AGrantOverARunningFirstBuildCountsTheBuildingOnce) {
    standing({{kSlotOfGenerator, BUILDING_STANDARD_B}});
    enterBase();
    select(kFreeSlot);
    ASSERT_TRUE(base().StartBuilding(BUILDING_STANDARD_E));
    // The count already went up when the build started. The grant takes over that same building,
    // so adding to the count again would give 2.
    ASSERT_EQ(base().GetAlreadyBuiltNumber(BUILDING_STANDARD_E), 1);
    ASSERT_TRUE(base().AddBuildingAtLevel(BUILDING_STANDARD_E, 2, false));
    EXPECT_EQ(slot(kFreeSlot).Level, 2);
    EXPECT_EQ(base().GetAlreadyBuiltNumber(BUILDING_STANDARD_E), 1);
}

TEST_F(BaseBuilding, GoodsPlaceTheirBuildingOnAFreeSlotOutsideTheTutorials) {
    standing({{kSlotOfGenerator, BUILDING_STANDARD_B}});
    enterBase();
    const AssetRef<ShopItem> goods = makeAsset<ShopItem>();
    goods->BuildingType = BUILDING_STANDARD_C;
    goods->UpgradeToLevel = 2;
    // Slots 0 and 1 are empty at this point too, so the check below proves that they are passed
    // over and not merely taken.
    goods->AssignItemToUserAccount(false);
    EXPECT_EQ(slot(kFreeSlot).BuildingType, BUILDING_STANDARD_C);
    EXPECT_EQ(slot(kFreeSlot).Level, 2);
    for (const int tutorialSlot : {0, 1}) EXPECT_EQ(slot(tutorialSlot).State, STATE_EMPTY);

    relaunch();
    enterBase();
    EXPECT_EQ(slot(kFreeSlot).Level, 2);
}

TEST_F(BaseBuilding, TheDeveloperCommandsReadTheirArgumentsAsTheConsoleDoes) {
    standing({});
    enterBase();
    hub().addCrystals(30, "Test");
    // Negative amounts are ignored, whereas text that is no number reads as 0 and does set the
    // balance to 0.
    ConsoleCommandManager::CallConsoleCommand("setbasecrystals -4");
    EXPECT_EQ(hub().getCrystals(), 30);
    ConsoleCommandManager::CallConsoleCommand("setbasecrystals 250");
    EXPECT_EQ(hub().getCrystals(), 250);
    ConsoleCommandManager::CallConsoleCommand("setbasecrystals abc");
    EXPECT_EQ(hub().getCrystals(), 0);
    // The flag is read as a number: "1" turns it on, the word "true" turns it off, and no argument
    // turns it on. The second and third results each differ from the one before, so a command that
    // did nothing would be noticed.
    for (const auto [argument, shown] : {std::pair{"1", true}, {"true", false}, {"", true}}) {
        ConsoleCommandManager::CallConsoleCommand(std::string("showbasedebug ") + argument);
        EXPECT_EQ(base().ShowBaseDebugInfo, shown) << argument;
    }
}

TEST_F(BaseBuilding, APauseMovesTheBuildOnAndOneNeverEndedCountsFiveMinutes) {
    standing({{kFreeSlot, BUILDING_STANDARD_A}}, 4);
    enterBase();
    select(kFreeSlot);
    ASSERT_TRUE(base().UpgradeBuilding(false));
    const std::int64_t end = slot(kFreeSlot).BuildTimeEnd;
    base().PauseBase();
    WallClock::jump(60);
    base().ResumeBase();
    runFrames();
    // The end moves by exactly the length of the pause, and PauseStart returns to -1 so that the
    // same pause is not added twice.
    EXPECT_EQ(slot(kFreeSlot).BuildTimeEnd, end + 60);
    EXPECT_EQ(base().PauseStart, -1);

    base().PauseBase();
    // The game closes with the pause still open. An hour passes before the base is entered, but
    // only 300 seconds are added to the end, on top of the 60 from the first pause.
    relaunch();
    WallClock::jump(3600);
    enterBase();
    EXPECT_EQ(slot(kFreeSlot).BuildTimeEnd, end + 60 + 300);
}

}  // namespace
}  // namespace corvane
