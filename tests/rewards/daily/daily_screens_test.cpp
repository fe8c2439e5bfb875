/*
 * Drives the daily login popup in the real main menu: its tabs, the reward series, the dated
 * calendar, tasks, streak chests and the panels that reveal what was won. A test usually prepares
 * the hub, the profile or the clock, calls enter to save and relaunch into the menu, then open to
 * show the popup, and presses tiles through their handlers. Results are read from the hub, the
 * scene and the analytics events. Several tests take away the chest panel or relaunch halfway
 * through a claim, to check that goods and their booking stay together.
 */
#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/maths.h"
#include "engine/data/resources.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "rewards/chests/chest_details_panel_handler.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "rewards/chests/token_currency_chest.h"
#include "rewards/daily/daily_login_notifications.h"
#include "rewards/daily/daily_login_popup.h"
#include "rewards/daily/daily_reward_chest_tile.h"
#include "rewards/daily/daily_reward_claim_tile.h"
#include "rewards/daily/daily_reward_content.h"
#include "rewards/daily/daily_reward_kinds.h"
#include "rewards/daily/daily_reward_panel.h"
#include "rewards/daily/daily_reward_tile.h"
#include "rewards/daily/daily_rewards.h"
#include "rewards/tasks/daily_task.h"
#include "rewards/tasks/daily_task_tile.h"
#include "rewards/tasks/daily_tasks.h"
#include "rewards/trophies/trophies_manager.h"
#include "rewards/trophies/trophy.h"
#include "shop/store/shop_manager.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/skill.h"
#include "state/utils.h"
#include "support/game_test.h"

namespace corvane {
namespace {

using enum DailyRewardState;

// Both pages hold children of the same names, such as Claim and Chest, so the helpers below take
// the page's path and default to the series.
constexpr std::string_view kRewardsPage = "Window/Pages/Rewards", kCalendarPage = "Window/Pages/Event/Rewards";

/// A calendar of four days from tomorrow, 16 January, shown from today; the second day is bought back for 10 gems.
constexpr std::string_view kCalendarFromTomorrow = R"({
    "DailyRewardsCalendar": {"Count": "1", "DailyCalendar_0": "WEEK,SPRING_REWARDS,,4,16-1,RareChest,,1,"},
    "DailyRewardsCalendarConfig": {"WEEK_0": "Coins,,100,", "WEEK_1": "Gems,,3,,10", "WEEK_2": "Coins,,5,",
                                   "WEEK_3": "Weapon,RAY_GUN,0,,Coins,,70,"}})";

/// A task calendar of three tasks that runs from today for two weeks.
constexpr std::string_view kTaskCalendar = R"({
    "DailyTasksCalendar": {"Count": "1", "TaskCalendar_0": "Survey,SUMMER_TASKS,,3,15-1,14,RareChest,"},
    "DailyTasksCalendarConfig": {"Survey_0": "TASK_EVENT_KILLS,10,0,true,3,Gems,,5",
                                 "Survey_1": "TASK_EVENT_MISSIONS,2,1,true,3,Coins,,50",
                                 "Survey_2": "TASK_EVENT_COINS,100,2,true,3,Gems,,5"}})";

/// The daily login popup and its panels in the main menu, on a player who has finished the tutorial.
class DailyScreens : public GameTest {
protected:
    // Once time follows the device clock, WallClock::jump also moves the timestamps that decide
    // which day is due.
    DailyScreens() {
        moveTimeWithTheDeviceClock();
        hub().completeTutorialWithoutUltraBossAnimation();
        hub().SetGDPRAnalyticsAndSupport(true);
    }

    // Saving first carries hub and profile changes over the relaunch, and copying the wall clock
    // into the options keeps earlier jumps. Set up both before calling this. A failed ASSERT here
    // leaves only this function, not the test that called it.
    void enter(std::string_view remote = "{}") {
        hub().savePlayerData();
        options.clock = WallClock::now();
        relaunch(remote);
        ASSERT_TRUE(Scenes::load("MainMenu"));
        runFrames(3);
    }
    /// The tiles are made in the frame after the panel is first shown.
    void open() {
        popupObject()->setActive(true);
        runFrames(2);
    }
    // The popup must be open already; the frames give the calendar page time to make its tiles.
    void openCalendar() {
        popup().TabPress(DailyLoginPopup::kEventTab);
        runFrames(2);
    }
    void close() {
        popupObject()->setActive(false);
        runFrames();
    }

    // The helpers look their objects up on every call and keep nothing, so they stay right after
    // enter has loaded a new scene.
    static Ref<SceneObject> popupObject() { return SceneObject::findByName("Canvas/Popups")->findChild("DailyLogin"); }
    static DailyLoginPopup& popup() { return *popupObject()->find<DailyLoginPopup>(); }
    static Ref<SceneObject> page(std::string_view path) { return popupObject()->findChild(path); }
    static DailyRewardPanel& panel(std::string_view path = kRewardsPage) {
        return *page(path)->find<DailyRewardPanel>();
    }
    static DailyRewardClaimTile& claimTile(std::string_view path = kRewardsPage) {
        return *page(path)->findChild("Claim")->find<DailyRewardClaimTile>();
    }
    static DailyRewardChestTile& chestTile(std::string_view path = kRewardsPage) {
        return *page(path)->findChild("Chest")->find<DailyRewardChestTile>();
    }
    // A path that finds nothing counts as not shown, so false does not tell a missing part from an
    // inactive one.
    static bool shows(const Ref<SceneObject>& root, std::string_view path) {
        const Ref<SceneObject> part = root->findChild(path);
        return part && part->isActive();
    }
    static ChestOpeningPanelHandler& chestPanel() {
        return *SceneObject::findByName("Canvas/Popups")->findChild("ChestOpening")->find<ChestOpeningPanelHandler>();
    }
    // The id must be in the dictionary, as the result is dereferenced at once. The object is
    // shared by all rewards of its kind, including the listeners on it.
    static DailyRewardType& kind(std::string_view id) {
        return *hub().dailyRewardsDatabase->GetDailyRewardTypeDict().valueOr(std::string(id));
    }
};

TEST_F(DailyScreens, OpensOnWhatWaitsTodayRewardsFirstThenTheCalendarElseTheTasks) {
    enter();
    open();
    EXPECT_EQ(popup().tab(), DailyLoginPopup::kRewardsTab);
    EXPECT_FALSE(shows(popupObject(), "Window/Tabs/Event"));
    // The popup picks its tab as it opens, so what a claim changes is seen only after close and
    // open.
    claimTile().ClaimReward();
    close();
    open();
    EXPECT_EQ(popup().tab(), DailyLoginPopup::kTasksTab);
    // A calendar tab asked for while there is no calendar opens as the popup would.
    popup().TabPress(DailyLoginPopup::kEventTab);
    EXPECT_EQ(popup().tab(), DailyLoginPopup::kTasksTab);

    // One day later two things wait at once: the next day of the series and the first day of the
    // calendar, which starts on 16 January. The series wins until it is claimed, then the
    // calendar, then the tasks.
    WallClock::jump(kSecondsPerDay);
    enter(kCalendarFromTomorrow);
    open();
    EXPECT_EQ(popup().tab(), DailyLoginPopup::kRewardsTab);
    EXPECT_TRUE(shows(popupObject(), "Window/Tabs/Event"));
    claimTile().ClaimReward();
    close();
    open();
    EXPECT_EQ(popup().tab(), DailyLoginPopup::kEventTab);
    claimTile(kCalendarPage).ClaimReward();
    close();
    open();
    EXPECT_EQ(popup().tab(), DailyLoginPopup::kTasksTab);
}

TEST_F(DailyScreens, OpensOnACalendarTaskThatWaitsAndCountsItOnTheEventTab) {
    enter(kTaskCalendar);
    open();
    claimTile().ClaimReward();
    close();
    open();
    // A running task calendar is not enough to open its tab. One of its tasks must be ready to
    // claim, and until then the popup falls back on the daily tasks.
    EXPECT_EQ(popup().tab(), DailyLoginPopup::kTasksTab);
    EXPECT_EQ(popupObject()->findChild("Window/Tabs/Event/Label")->find<Text>()->text(), "Event tasks");
    EXPECT_FALSE(shows(popupObject(), "Window/Tabs/Event/Badge"));

    // Index 1 is Survey_1, whose target is 2. The same index finds its tile among the calendar's
    // tasks below.
    const AssetRef<Trophy> trophy = hub().GetCalendarTask(1)->GetTrophy();
    TrophiesManager::SetTrophyProgress(trophy, trophy->TargetValueProgress);
    close();
    open();
    EXPECT_EQ(popup().tab(), DailyLoginPopup::kEventTab);
    EXPECT_TRUE(shows(popupObject(), "Window/Tabs/Event/Badge"));
    EXPECT_EQ(popupObject()->findChild("Window/Tabs/Event/Badge/Label")->find<Text>()->text(), "1");
    // The calendar's task is there to claim, and the badge follows the claim.
    runFrames(2);
    const Ref<SceneObject> tile =
        page("Window/Pages/Event/Tasks")->findChild("CalendarTasks/Viewport/Content")->child(1);
    ASSERT_TRUE(tile->isActive());
    tile->find<DailyTaskTile>()->ButtonPress();
    EXPECT_TRUE(trophy->IsFinished());
    EXPECT_FALSE(shows(popupObject(), "Window/Tabs/Event/Badge"));
}

TEST_F(DailyScreens, AClaimPaysOnceAndADoubledOneTwice) {
    enter();
    open();
    ASSERT_EQ(claimTile().status(), ACTIVE);
    claimTile().ClaimReward();
    // The first claim has already moved the tile on to day 1, which is not due until tomorrow, so
    // this press pays nothing and sends no second event.
    claimTile().ClaimReward();
    EXPECT_EQ(hub().getCoins(), 150);
    EXPECT_EQ(hub().GetLastDailyReward(), 0);
    EXPECT_EQ(claimTile().status(), TO_COLLECT);
    EXPECT_FALSE(shows(page(kRewardsPage), "Claim/Claim"));
    EXPECT_EQ(eventsSent("analytics", "dailyLogin_dailyreward").size(), 1);

    // The first argument is the last day collected, so day 2 is now due. A video that was not
    // finished pays nothing and leaves the day open; the finished one pays twice the day's gems,
    // 20.
    hub().SetDebugDailyReward(1, 0, -1);
    runFrames();
    claimTile().OnRewardedVideoEnded(false);
    EXPECT_EQ(hub().getGems(), 0);
    claimTile().OnRewardedVideoEnded(true);
    EXPECT_EQ(hub().getGems(), 20);
}

TEST_F(DailyScreens, TheNextDayOpensAtThePlayersMidnightAndNotOnAClockSetBack) {
    enter();
    open();
    claimTile().ClaimReward();
    // At 08:00 player time 28,800 of the day's 86,400 seconds are gone and 57,600 remain.
    const std::int64_t untilMidnight = kSecondsPerDay - Utils::getPlayerTimestamp() % kSecondsPerDay;
    // The jumps add up: one second before midnight, midnight itself, then a full day back. The
    // last puts the clock before the day that was due, which must close it again.
    for (const auto& [jump, status] :
         {std::pair{untilMidnight - 1, TO_COLLECT}, {1, ACTIVE}, {-kSecondsPerDay, TO_COLLECT}}) {
        WallClock::jump(jump);
        claimTile().RefreshReward();
        EXPECT_EQ(claimTile().status(), status) << jump;
    }
}

TEST_F(DailyScreens, AMissedCalendarDayIsBoughtBackWithGems) {
    // Three days on it is 18 January: calendar day 0 was the 16th, day 1 the 17th, and day 2 is
    // today. The jump comes before enter so that the relaunch starts at the new time.
    WallClock::jump(3 * kSecondsPerDay);
    enter(kCalendarFromTomorrow);
    open();
    openCalendar();
    panel(kCalendarPage).SelectDay(1);
    ASSERT_EQ(claimTile(kCalendarPage).status(), MISSED);

    int missing = 0;
    hub().NotEnoughGems.add(popupObject(), [&missing](int gems) { missing = gems; });
    // The price of day 1 is 10 gems, so 9 leave one missing, and NotEnoughGems reports that
    // difference rather than the price.
    hub().addGems(9, "Test");
    claimTile(kCalendarPage).ClaimReward();
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(claimTile(kCalendarPage).status(), MISSED);

    hub().addGems(1, "Test");
    panel(kCalendarPage).SelectDay(1);
    claimTile(kCalendarPage).ClaimReward();
    // The tenth gem completes the price; 10 are spent and the day itself gives 3.
    EXPECT_EQ(hub().getGems(), 3);
    EXPECT_TRUE(hub().IsCalendarCollected("1"));
    // With true this reads the calendar's own streak counter, not the one of the series. A day
    // bought back counts towards the chest as well.
    EXPECT_EQ(hub().GetDailyRewardChestCount(true), 1);
    EXPECT_EQ(eventsSent("analytics", "dailyLogin_dailyCalendarMiss").size(), 1);
    EXPECT_EQ(DailyReward::GetCalendarRewardStatus(1), COLLECTED);
}

TEST_F(DailyScreens, EnterAndSpaceClaimTodayButNeverBuyBackAMissedDay) {
    WallClock::jump(3 * kSecondsPerDay);
    enter(kCalendarFromTomorrow);
    open();
    ASSERT_EQ(claimTile().status(), ACTIVE);
    pressKey(Key::Space);
    EXPECT_EQ(hub().getCoins(), 150);
    EXPECT_EQ(hub().GetLastDailyReward(), 0);

    openCalendar();
    panel(kCalendarPage).SelectDay(1);
    ASSERT_EQ(claimTile(kCalendarPage).status(), MISSED);
    // Exactly the price is at hand, so an unchanged balance shows that the keys did not buy, not
    // that they could not.
    hub().addGems(10, "Test");
    pressKey(Key::Enter);
    pressKey(Key::Space);
    EXPECT_EQ(hub().getGems(), 10);
    EXPECT_EQ(claimTile(kCalendarPage).status(), MISSED);
}

TEST_F(DailyScreens, AtTheInstantACalendarEndsTodayIsPastItsLastDayAndTheFirstIsShown) {
    enter(kCalendarFromTomorrow);
    const auto calendar = hub().dailyRewardsDatabase->GetCurrentCalendar();
    // This lands on the exact end, midnight after the fourth day. The calendar still counts as
    // current there, while its day number, 4, is one past the last index, 3.
    WallClock::jump(calendar->endTime - Utils::getPlayerTimestamp());
    open();
    openCalendar();
    EXPECT_EQ(DailyRewards::GetCurrentCalendarDate(), 4);
    EXPECT_EQ(page(kCalendarPage)->findChild("Ribbon/Label")->find<Text>()->text(), "Spring Rewards");
    // No day 4 is read: the selection wraps to day 0, which was missed and can still be bought back.
    EXPECT_EQ(panel(kCalendarPage).selected(), 0);
    EXPECT_TRUE(shows(page(kCalendarPage), "Claim/Claim"));
    EXPECT_EQ(claimTile(kCalendarPage).status(), MISSED);
}

TEST_F(DailyScreens, ASkillThatIsOwnedAlreadyOrFullGivesTheGenericReward) {
    // On 19 January the calendar's last day is due. Its record names RAY_GUN first and 70 coins as
    // the generic reward, which takes over once the skill is owned.
    WallClock::jump(4 * kSecondsPerDay);
    enter(kCalendarFromTomorrow);
    const DailyReward& lastDay = hub().dailyRewardsDatabase->GetCurrentCalendar()->dailyRewardsList.at(3);
    EXPECT_FALSE(lastDay.usesGenericReward(true));
    hub().AddBoughtSkillId("RAY_GUN");
    EXPECT_TRUE(lastDay.usesGenericReward(true));

    // Days that can give no more cards fall back on the series too.
    const DailyReward& shotgunDay = hub().dailyRewardsDatabase->dailyRewardsList.at(1);
    EXPECT_FALSE(shotgunDay.usesGenericReward(false));
    // Adding just the missing number fills the skill's cards, and from then on the shotgun day has
    // nothing of its own left to give.
    hub().addTokens("SHOTGUN", skillCatalogue().SkillsDictionary.valueOr("SHOTGUN")->GetAmountOfMissingTokens());
    EXPECT_TRUE(shotgunDay.usesGenericReward(false));
}

TEST_F(DailyScreens, CardsAreDealtWithoutAChestAndTheClaimIsBookedWithThem) {
    // Day 5, the card day, becomes due. This must precede enter, which saves it for the relaunch.
    hub().SetDebugDailyReward(4, 0, -1);
    enter();
    // The claim writes its total into this loaded config, so the test reads the amount back from
    // the same asset. Its CoinsCost must come out unchanged, which is why the value is noted
    // before the claim.
    const AssetRef<TokenCurrencyChest> cards =
        Resources::load<TokenCurrencyChest>("Config/TokenCurrencyChests/DailyCards");
    const int coinValue = cards->CoinsCost;
    open();
    claimTile().OnRewardedVideoEnded(true);
    EXPECT_TRUE(chestPanel().object().isActive());
    EXPECT_EQ(cards->RewardsScalling.at(0).TotalTokenAmount, 40);
    EXPECT_EQ(cards->CoinsCost, coinValue);
    EXPECT_EQ(hub().GetLastDailyReward(), 5);

    // Quitting on the panel keeps the cards and the claim.
    const std::vector<SavedLevelString> tokens = profile().tokens;
    relaunch();
    EXPECT_EQ(profile().tokens, tokens);
    EXPECT_EQ(hub().GetLastDailyReward(), 5);
    EXPECT_EQ(DailyReward::GetDailyRewardStatus(6), TO_COLLECT);
}

TEST_F(DailyScreens, CardsMultipliedBeyondTheLargestNumberWrapAsTheStoredValuesDo) {
    enter();
    const AssetRef<TokenCurrencyChest> cards =
        Resources::load<TokenCurrencyChest>("Config/TokenCurrencyChests/DailyCards");
    const int coinValue = cards->CoinsCost;
    kind("Cards").Collect("DAILY_CARDS", 6, 1 << 30, nullptr);
    // With 32-bit integers 6 times 2^30 is 6,442,450,944; taking away 2^32 leaves 2^31, which
    // reads as -2,147,483,648. The amount wraps here, unlike the currencies in the next test,
    // which stop at the maximum.
    EXPECT_EQ(cards->RewardsScalling.at(0).TotalTokenAmount, wrappingMultiply(6, 1 << 30));
    EXPECT_EQ(cards->CoinsCost, coinValue);
    takeErrors();
}

TEST_F(DailyScreens, GoodsDoubledBeyondTheLargestNumberStopAtIt) {
    enter();
    constexpr int kMost = std::numeric_limits<int>::max();
    const std::pair<const char*, int (*)()> currencies[] = {
        {"Coins", [] { return hub().getCoins(); }},
        {"Gems", [] { return hub().getGems(); }},
        {"Crystals", [] { return hub().getCrystals(); }},
    };
    for (const auto& [id, balance] : currencies) {
        const int before = balance();
        kind(id).Collect("", kMost, 2, nullptr);
        // An empty balance has room for exactly kMost. One that holds even a single coin would
        // pass it, so the whole addition is refused and the balance stays.
        EXPECT_EQ(balance(), before == 0 ? kMost : before) << id << ": no balance takes more than the largest";
    }
    kind("Weapon").Collect("RAY_GUN", kMost, 2, nullptr);
    EXPECT_EQ(hub().getTokenCount("RAY_GUN"), kMost);
}

TEST_F(DailyScreens, CardsWithoutAPanelForgetTheirClaimerAndLeaveTheDayClaimable) {
    hub().SetDebugDailyReward(4, 0, -1);
    enter();
    const Ref<ChestOpeningPanelHandler> menuPanel = ShopManager::Instance()->ChestOpeningPanel;
    // Without this panel the cards cannot be dealt, so the claim must fail as a whole.
    ShopManager::Instance()->ChestOpeningPanel = nullptr;
    open();
    claimTile().ClaimReward();
    EXPECT_EQ(hub().GetLastDailyReward(), 4);
    // The kind outlives the claim. A listener left on it would run again with the next successful
    // claim and book the day a second time.
    EXPECT_FALSE(kind("Cards").OnCollected.hasListeners());

    // The same tile claims again, and books the day once.
    ShopManager::Instance()->ChestOpeningPanel = menuPanel;
    claimTile().ClaimReward();
    EXPECT_TRUE(chestPanel().object().isActive());
    EXPECT_EQ(hub().GetLastDailyReward(), 5);
    EXPECT_EQ(eventsSent("analytics", "dailyLogin_dailyreward").size(), 1);
}

TEST_F(DailyScreens, AMissedCardDayThatCannotBeDealtKeepsItsPrice) {
    WallClock::jump(3 * kSecondsPerDay);
    enter(R"({"DailyRewardsCalendar": {"Count": "1", "DailyCalendar_0": "WEEK,SPRING_REWARDS,,4,16-1,RareChest,,1,"},
              "DailyRewardsCalendarConfig": {"WEEK_0": "Coins,,100,", "WEEK_1": "Cards,DAILY_CARDS,6,,10",
                                             "WEEK_2": "Coins,,5,", "WEEK_3": "Coins,,70,"}})");
    // This is exactly the price of the missed day, so the balance reads 10 while nothing is
    // charged and 0 after a single charge.
    hub().addGems(10, "Test");
    const Ref<ChestOpeningPanelHandler> menuPanel = ShopManager::Instance()->ChestOpeningPanel;
    ShopManager::Instance()->ChestOpeningPanel = nullptr;
    open();
    openCalendar();
    panel(kCalendarPage).SelectDay(1);
    ASSERT_EQ(claimTile(kCalendarPage).status(), MISSED);
    claimTile(kCalendarPage).ClaimReward();
    EXPECT_EQ(hub().getGems(), 10);
    EXPECT_FALSE(hub().IsCalendarCollected("1"));
    EXPECT_TRUE(eventsSent("analytics", "dailyLogin_dailyCalendarMiss").empty());

    // The same day is still missed and at the same price, so pressing again with the panel back
    // deals the cards, takes the gems and marks the day in one go.
    ShopManager::Instance()->ChestOpeningPanel = menuPanel;
    claimTile(kCalendarPage).ClaimReward();
    EXPECT_TRUE(chestPanel().object().isActive());
    EXPECT_EQ(hub().getGems(), 0);
    EXPECT_TRUE(hub().IsCalendarCollected("1"));
}

TEST_F(DailyScreens, ATasksSkillIsRevealedOnTheStageAndCardsWithoutAPanelLeaveItToClaim) {
    enter(R"({"DailyTasks": {"Count": "2", "DailyTask_0": "TASK_KILLS,5,,,1,Weapon,SHOTGUN,4",
                             "DailyTask_1": "TASK_MISSIONS,2,,,1,Cards,DAILY_CARDS,6",
                             "BigCount": "1", "DailyBigTask_0": "TASK_MANY_KILLS,9,,,7,Gems,,1"}})");
    open();
    popup().TabPress(DailyLoginPopup::kTasksTab);
    runFrames(2);
    // Which of the two small tasks sits in which slot is not fixed, so the slot is looked up
    // first. The lambda also brings the task to its target, so the tile it returns is ready to
    // press.
    const auto tileOf = [](std::string_view task) {
        const int slot = hub().GetDailyTaskID(0, false) == task ? 0 : 1;
        const AssetRef<Trophy> trophy = hub().dailyTasksDatabase->findTask(std::string(task), false)->GetTrophy();
        TrophiesManager::SetTrophyProgress(trophy, trophy->TargetValueProgress);
        return page("Window/Pages/Tasks")->findChild("Tasks/Viewport/Content")->child(slot).find<DailyTaskTile>();
    };

    const int tokens = hub().getTokenCount("SHOTGUN");
    tileOf("DailyTask_0")->ButtonPress();
    EXPECT_EQ(hub().getTokenCount("SHOTGUN"), tokens + 4);
    EXPECT_TRUE(SceneObject::findByName("RewardPanel/DailyReward"));
    EXPECT_EQ(profile().smallTasksDone, 1);

    ShopManager::Instance()->ChestOpeningPanel = nullptr;
    const Ref<DailyTaskTile> cards = tileOf("DailyTask_1");
    cards->ButtonPress();
    // The count stays at the 1 from the first task, and the trophy stays ready, so the reward can
    // still be claimed when a panel is there.
    EXPECT_EQ(profile().smallTasksDone, 1);
    EXPECT_TRUE(hub().dailyTasksDatabase->findTask("DailyTask_1", false)->GetTrophy()->IsReadyToClaim());
}

TEST_F(DailyScreens, QuittingOnTheSkillRevealKeepsTheCardsAndTheClaim) {
    hub().SetDebugDailyReward(0, 0, -1);
    enter();
    open();
    claimTile().ClaimReward();
    ASSERT_TRUE(SceneObject::findByName("RewardPanel/DailyReward"));
    // Continue is not pressed and the test does not save, so the five cards, the claim and the
    // owned skill must all have been stored by the claim itself.
    relaunch();
    EXPECT_EQ(hub().getTokenCount("SHOTGUN"), 5);
    EXPECT_EQ(hub().GetLastDailyReward(), 1);
    EXPECT_TRUE(Utils::isInArray("SHOTGUN", hub().GetBoughtSkillsIds()));
}

TEST_F(DailyScreens, AStreakChestIsBookedAsItOpensAndTheTileComesBackAtContinue) {
    profile().dailyRewardChest = 9;
    // A claim stamped today keeps the streak alive; with an old stamp the points would be dropped
    // as a missed day.
    profile().lastDailyRewardTimestap = Utils::getSystemTimestamp();
    enter();
    open();
    // Nine points are shown as 3, no more than the first chest needs. Opening it sets the counter
    // to 0, so the other six do not carry over to the next chest, which needs 7.
    EXPECT_EQ(chestTile().status(), 3);
    EXPECT_EQ(chestTile().pointsNeeded(), 3);
    EXPECT_TRUE(shows(page(kRewardsPage), "Chest/Main/Open"));

    chestTile().ClaimButtonPress();
    EXPECT_TRUE(chestPanel().object().isActive());
    EXPECT_FALSE(shows(page(kRewardsPage), "Chest/Main"));
    // The chest is booked while its panel is still open. Continue only brings the tile back, now
    // showing the next chest.
    EXPECT_EQ(hub().GetDailyRewardChestCollectedTimes(), 1);
    EXPECT_EQ(hub().GetDailyRewardChestCount(false), 0);

    chestPanel().OnContinueClicked();
    EXPECT_TRUE(shows(page(kRewardsPage), "Chest/Main/Progress"));
    EXPECT_EQ(chestTile().pointsNeeded(), 7);
    EXPECT_EQ(page(kRewardsPage)->findChild("Chest/Main/Name")->find<Text>()->text(), "Epic Chest");
}

TEST_F(DailyScreens, QuittingOnAChestPanelNeitherLosesNorRepeatsTheChest) {
    profile().dailyRewardChest = 3;
    profile().lastDailyRewardTimestap = Utils::getSystemTimestamp();
    enter();
    open();
    chestTile().ClaimButtonPress();
    const std::vector<SavedLevelString> tokens = profile().tokens;
    // Read while the panel is still open: the cards are already in the profile, but coins are
    // still to come, and the relaunch pays them.
    const int coins = hub().getCoins();
    relaunch();
    EXPECT_EQ(profile().tokens, tokens);
    EXPECT_GT(hub().getCoins(), coins);
    EXPECT_EQ(hub().GetDailyRewardChestCollectedTimes(), 1);
    EXPECT_FALSE(DailyLoginNotifications::HaveToOpenDailyChest());
}

TEST_F(DailyScreens, AChestThatCannotOpenLeavesTheTileAsItWas) {
    profile().dailyRewardChest = 3;
    profile().lastDailyRewardTimestap = Utils::getSystemTimestamp();
    enter();
    ShopManager::Instance()->ChestOpeningPanel = nullptr;
    open();
    chestTile().ClaimButtonPress();
    EXPECT_TRUE(shows(page(kRewardsPage), "Chest/Main/Open"));
    EXPECT_EQ(hub().GetDailyRewardChestCount(false), 3);
}

TEST_F(DailyScreens, ASkillRewardIsRevealedOnTheStageAndOwnedOnce) {
    hub().SetDebugDailyReward(0, 0, -1);
    enter();
    open();
    claimTile().ClaimReward();
    EXPECT_EQ(hub().getTokenCount("SHOTGUN"), 5);
    EXPECT_EQ(hub().GetLastDailyReward(), 1);
    const Ref<DailyRewardContent> reveal =
        SceneObject::findByName("RewardPanel/DailyReward")->find<DailyRewardContent>();
    ASSERT_TRUE(reveal);
    EXPECT_EQ(reveal->skill()->Id, "SHOTGUN");
    reveal->ContinueClicked();
    EXPECT_EQ(std::ranges::count(hub().GetBoughtSkillsIds(), "SHOTGUN"), 1);
    EXPECT_FALSE(SceneObject::findByName("RewardPanel/DailyReward"));

    // Without a skill there is nothing to reveal, and the content must stay hidden instead of
    // showing an empty stage.
    reveal->ShowCollectionReward(nullptr, "+1");
    EXPECT_FALSE(reveal->object().isActive());
}

TEST_F(DailyScreens, TheLastDayOfTheSeriesBringsTheDaysBackOneByOne) {
    // Days 0 to 5 are collected, so this claim takes day 6, the last, and the selection returns to
    // day 0.
    hub().SetDebugDailyReward(5, 0, -1);
    enter();
    open();
    claimTile().ClaimReward();
    EXPECT_EQ(panel().selected(), 0);
    const auto& tiles = panel().tiles();
    EXPECT_TRUE(tiles.at(0)->object().isActive());
    EXPECT_FALSE(tiles.at(1)->object().isActive());
    // The tiles return with a stagger: the first at once, the second within 0.05 seconds, the
    // seventh only later but within 0.45 seconds in all.
    runSeconds(0.05f);
    EXPECT_TRUE(tiles.at(1)->object().isActive());
    EXPECT_FALSE(tiles.at(6)->object().isActive());
    runSeconds(0.4f);
    EXPECT_TRUE(tiles.at(6)->object().isActive());
}

TEST_F(DailyScreens, ACalendarWithoutColumnsLaysItsDaysInOneAndWithoutRowsInOneRow) {
    struct Case {
        const char* layout;
        int days, columns, rows;
    };
    // The leading -1 is the banner. In the first case the columns are 0 and count as one, so 30
    // days stand in one column; in the second there are 7 columns, and 0 rows count as one.
    for (const auto& [layout, days, columns, rows] : {Case{"-1,0", 30, 1, 30}, Case{"-1,7,0", 7, 7, 1}}) {
        std::string remote = formatText(
            R"({{"DailyRewardsCalendar": {{"Count": "1", "DailyCalendar_0": "LONG,SPRING_REWARDS,,{0},15-1,RareChest,,0,{1}"}}, "DailyRewardsCalendarConfig": {{)",
            days, layout);
        // The last entry ends with two braces instead of a comma, closing the config and the whole
        // object. They are passed as an argument, so formatText does not treat them as an escape.
        for (int day = 0; day < days; ++day)
            remote += formatText(R"("LONG_{0}": "Coins,,1,"{1})", day, day < days - 1 ? "," : "}}");
        enter(remote);
        open();
        openCalendar();
        const Ref<SceneObject> dayTiles = page(kCalendarPage)->findChild("Days");
        const Ref<GridLayout> grid = dayTiles->find<GridLayout>();
        const Vec2 area = dayTiles->find<UiRect>()->size();
        EXPECT_EQ(grid->columns(), columns) << layout;
        EXPECT_EQ(panel(kCalendarPage).tiles().size(), days) << layout;
        // A cell gets its share of the area less the spacing: 700 wide with 7 columns and a
        // spacing of 10 gives 90. A divisor of 0 would leave no usable size.
        EXPECT_NEAR(grid->cellSize().x, area.x / columns - grid->spacing().x, 0.01f) << layout;
        EXPECT_NEAR(grid->cellSize().y, area.y / rows - grid->spacing().y, 0.01f) << layout;
        close();
    }
}

TEST_F(DailyScreens, ThePopupGivesWayToTheShop) {
    enter();
    open();
    const Ref<SceneObject> shop = SceneObject::findByName("Canvas/Panels")->findChild("Shop");
    // Opening the shop hides the popup, and while the shop is open the popup also closes again as
    // soon as it is activated.
    shop->setActive(true);
    EXPECT_FALSE(popupObject()->isActive());
    popupObject()->setActive(true);
    EXPECT_FALSE(popupObject()->isActive());
}

TEST_F(DailyScreens, TheChestTellsWhatItHoldsWithoutSellingIt) {
    enter();
    open();
    chestTile().ShowChestDetails();
    const Ref<SceneObject> details = SceneObject::findByName("Popups/ChestDetails");
    ASSERT_TRUE(details);
    EXPECT_FALSE(details->findChild("Window/Buttons/Buy")->isActive());
    EXPECT_EQ(details->find<ChestDetailsPanelHandler>()->ChestConfig->name(), "RareChest");
    EXPECT_EQ(eventsSent("analytics", "dailyReward_clickChestDetails").size(), 1);

    // A second tap leaves one listener for the close.
    chestTile().ShowChestDetails();
    Event<>& onClose = details->find<ChestDetailsPanelHandler>()->OnClose;
    onClose.remove(&chestTile(), &DailyRewardChestTile::OnChestDetailClose);
    EXPECT_FALSE(onClose.hasListeners());
}

}  // namespace
}  // namespace corvane
