/*
 * Opens the menu's two free chests and checks how long their replacements wait and how the
 * notification, the badge and the shop's mark follow. The chests are kept in the hub with the time
 * at which each opens; the slots show them, and the handler takes the waits from remote
 * configuration. Most tests begin with visit(), which relaunches with that configuration and binds
 * the slots to the chests. A click on a ready slot puts the replacement in place at once and shows
 * the opening panel.
 */
#include "rewards/chests/free_chest.h"

#include "engine/core/date_time.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "rewards/chests/free_chest_badges.h"
#include "rewards/chests/free_chest_data.h"
#include "rewards/chests/free_chests_handler.h"
#include "rewards/trophies/corvane_trophies.h"
#include "shell/notifications/push_notifications_manager.h"
#include "state/utils.h"
#include "support/game_test.h"

namespace corvane {
namespace {

constexpr int kMinute = kSecondsPerMinute;

class FreeChests : public GameTest {
protected:
    FreeChests() {
        moveTimeWithTheDeviceClock();
        hub().completeTutorialWithoutUltraBossAnimation();
        hub().allowedNotifications() = true;
    }

    /// The menu's two slots on a new visit, with remote configuration laid over the defaults.
    void visit(std::string_view remoteJson = "{}") {
        // The profile is saved and given time to be written before the relaunch, so that what a
        // test has set in the hub is still there afterwards.
        hub().savePlayerData();
        runFrames();
        relaunch(remoteJson);
        const Ref<SceneObject> canvas = spawn(R"({name: Canvas, Canvas: {}, children: [
            {from: Prefabs/Screens/ChestOpening},
            {from: Prefabs/Menu/FreeChests,
             override: {Tiles/First: {FreeChest: {ChestOpeningPanel: ../../../ChestOpening}},
                        Tiles/Second: {FreeChest: {ChestOpeningPanel: ../../../ChestOpening}}}}]})");
        handler = canvas->findInChildren<FreeChestsHandler>();
        panel = canvas->findInChildren<ChestOpeningPanelHandler>(Search::InactiveToo);
        panel->canChangeScene = false;
        // The canvas, and with it the handler and the slots, is new after a relaunch. A test must
        // therefore ask for slot() again after each visit.
        handler->InitFreeChests();
        runFrames();
    }

    Ref<FreeChest> slot(int index) const {
        return handler->object().findChild(index == 0 ? "Tiles/First" : "Tiles/Second")->find<FreeChest>();
    }
    // Seconds until the chest opens; zero or less means that it is ready.
    static std::int64_t waitOf(int index) { return hub().GetFreeChests().at(index).GetRemainingTime(); }
    static std::string bottomTextOf(const FreeChest& chest) {
        return chest.object().findChild("Foot/Bottom")->find<Text>()->text();
    }

    Ref<FreeChestsHandler> handler;
    Ref<ChestOpeningPanelHandler> panel;
};

TEST_F(FreeChests, EachReplacementWaitsLongerUpToTheLastEntry) {
    visit();
    EXPECT_LE(waitOf(0), 0) << "a new profile starts with two ready chests";
    // Counter 0 waits for nothing, 1 takes the first entry of the list, and a counter past the end
    // keeps to the last, so that 5 and 7 both give 240 minutes.
    const std::pair<int, int> waits[] = {{0, 0}, {1, 5}, {4, 60}, {5, 240}, {7, 240}};
    for (const auto& [counter, minutes] : waits) EXPECT_EQ(handler->GetTimeInterval(counter), minutes * kMinute);

    visit(R"({"FreeChests": {"SpawnTimes": "1,2"}})");
    for (const auto& [counter, minutes] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 2}})
        EXPECT_EQ(handler->GetTimeInterval(counter), minutes * kMinute);

    // More seconds than an int holds, which the new chest waits all the same.
    visit(R"({"FreeChests": {"SpawnTimes": "2147483647"}})");
    // One operand is widened before the multiplication, as 2147483647 × 60 = 128849018820 does not
    // fit into 32 bits.
    EXPECT_EQ(handler->GetTimeInterval(1), std::int64_t{2147483647} * kMinute);
    // Raises the total from 0, for which the replacement would be ready at once, to 1, which takes
    // the first entry.
    hub().IncreaseTotalFreeChests();
    slot(0)->OnClick();
    EXPECT_EQ(waitOf(0), std::int64_t{2147483647} * kMinute);
}

TEST_F(FreeChests, AListWithAnEntryThatIsNoNumberGivesTheDefaultOne) {
    visit(R"({"FreeChests": {"SpawnTimes": "5,soon,30"}})");
    EXPECT_FALSE(takeErrors().empty());
    EXPECT_EQ(handler->GetTimeInterval(1), 5 * kMinute);
    // Entry 1 is 5 in both lists and so decides nothing. This one does: 15 rather than 30 shows
    // that the whole list is dropped, not just the entry that cannot be read.
    EXPECT_EQ(handler->GetTimeInterval(2), 15 * kMinute);
    EXPECT_EQ(handler->GetTimeInterval(9), 240 * kMinute);
    handler->InitFreeChests();
    EXPECT_TRUE(takeErrors().empty()) << "the chests are set up once in a visit";
}

TEST_F(FreeChests, OpeningReplacesTheChestAndSavesBeforeItIsShown) {
    visit(R"({"FreeChests": {"SpawnTimes": "90,180"}})");
    hub().IncreaseTotalFreeChests();
    slot(0)->OnClick();
    EXPECT_TRUE(panel->object().isActive());
    // The replacement is already waiting while the panel is still open, before Continue is
    // pressed.
    EXPECT_EQ(waitOf(0), 90 * kMinute);
    EXPECT_EQ(hub().GetTrophyProgress(*hub().getTrophies()->TrophiesDictionary.at("TROPHY_FREE_CHESTS")), 1);
    // The panel has to close first, or the check after the next click could not tell whether that
    // click had opened it.
    panel->OnContinueClicked();
    slot(0)->OnClick();
    EXPECT_FALSE(panel->object().isActive()) << "a waiting chest does not open";
    EXPECT_EQ(bottomTextOf(*slot(0)), "01:30:00");
}

TEST_F(FreeChests, TheNotificationIsForTheNearestChest) {
    // The second slot is set to need no video, since a click is all that the test gives it.
    visit(R"({"FreeChests": {"SpawnTimes": "240,120", "WatchAd2": "false"}})");
    EXPECT_TRUE(PushNotificationsManager::Instance()->pending().empty()) << "both chests are ready";

    // The first of the list would wait for nothing.
    hub().IncreaseTotalFreeChests();
    // This click takes the first entry, 240 minutes, and the one on the other slot the second,
    // 120. The chest that comes later in the list is thus the nearer one.
    slot(0)->OnClick();
    panel->OnContinueClicked();
    slot(1)->OnClick();
    ASSERT_EQ(waitOf(0), 240 * kMinute);
    ASSERT_EQ(waitOf(1), 120 * kMinute);
    const auto& pending = PushNotificationsManager::Instance()->pending();
    // Two chests are waiting, but one notification stands for both, at the time of the nearer.
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].Id, LocalPushNotificationIds::NOTIFY_CHEST);
    EXPECT_EQ(pending[0].ScheduledTime, Utils::getSystemTimestamp() + 120 * kMinute);
}

TEST_F(FreeChests, TheFirstChestOfTheTutorialNeedsNoVideo) {
    hub().tutorialDailyRewardsCompleted() = false;
    // The flag is cleared before the visit, which saves it and carries it through the relaunch.
    // The configuration asks for a video on both slots, and the tutorial lifts that for the first
    // alone.
    visit(R"({"FreeChests": {"WatchAd1": "true", "WatchAd2": "true"}})");
    ASSERT_FALSE(hub().isTutorialCompleted());
    EXPECT_FALSE(slot(0)->WatchAd);
    EXPECT_TRUE(slot(1)->WatchAd);
    slot(0)->OnClick();
    EXPECT_TRUE(panel->object().isActive());
}

// Hours are not folded into days, so 100 × 3600 s read 100:00:00. 3599 s is the last value before
// the first full hour.
TEST_F(FreeChests, ACountDownShowsAllItsHours) {
    for (const auto& [seconds, text] : {std::pair<std::int64_t, const char*>{1, "00:00:01"},
                                        {3599, "00:59:59"},
                                        {100 * kSecondsPerHour, "100:00:00"}})
        EXPECT_EQ(FreeChest::FormatCountDown(seconds), text);
}

TEST_F(FreeChests, TheShopOffersThemAndItsButtonMarksAChestThatIsReady) {
    hub().savePlayerData();
    relaunch();
    // The menu scene has to bind the slots on its own here, as the test neither calls visit() nor
    // InitFreeChests().
    ASSERT_TRUE(Scenes::load("MainMenu"));
    runFrames(3);
    const Ref<SceneObject> panels = SceneObject::findByName("Canvas/Panels");
    ASSERT_TRUE(panels);
    EXPECT_FALSE(panels->findChild("Galaxy/Content/FreeChests"));
    const Ref<SceneObject> chests = panels->findChild("Shop/Content/ShopScrollView/Viewport/Content/FreeChests");
    ASSERT_TRUE(chests && chests->find<FreeChestsHandler>());
    for (const Ref<FreeChest>& slot :
         {chests->findChild("Tiles/First")->find<FreeChest>(), chests->findChild("Tiles/Second")->find<FreeChest>()})
        EXPECT_TRUE(slot->isBound()) << "the menu sets them up once the training is over";
    const Ref<SceneObject> mark = SceneObject::findByName("NavigationBar/Buttons/ShopButton/ChestHint/Mark");
    ASSERT_TRUE(mark) << "a new player's two chests are ready";
    // Both chests are made to wait, as a single ready one would keep the mark on.
    for (FreeChestData& chest : hub().GetFreeChests()) chest.openTimestamp = Utils::getSystemTimestamp() + kMinute;
    runFrames();
    EXPECT_FALSE(mark->isActiveSelf());
    // Only the clock moves and the chests stay as they are, so the mark must compare the times
    // again in a later frame.
    WallClock::jump(kMinute);
    runFrames();
    EXPECT_TRUE(mark->isActiveSelf());
}

TEST_F(FreeChests, ABadgeShowsWhileItsChestIsReady) {
    visit(R"({"FreeChests": {"SpawnTimes": "60,60"}})");
    const auto badge = slot(0)->object().find<FreeChestNotificationHandler>();
    EXPECT_TRUE(badge->IsNotificationActive());
    hub().IncreaseTotalFreeChests();
    slot(0)->OnClick();
    EXPECT_FALSE(badge->IsNotificationActive());
    WallClock::jump(60 * kMinute);
    // No frame runs between the jump and this check: the badge works out its answer when it is
    // asked.
    EXPECT_TRUE(badge->IsNotificationActive());
}

}  // namespace
}  // namespace corvane
