/*
 * Presses the buttons of the daily and calendar task tabs as a player would, and checks what they
 * show, cost and book. A tile's one button rerolls a running task and claims a finished one;
 * claimed points fill the chest, which opens through its own panel. Trophies change without
 * telling the tab, so after finish a test calls Refresh before it reads the new look. Relaunching
 * checks that a claim was already stored.
 */
#include "rewards/tasks/daily_tasks_panel.h"

#include "engine/core/format.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "rewards/chests/chest_details_panel_handler.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "rewards/chests/token_currency_chest.h"
#include "rewards/tasks/daily_task_chest_tile.h"
#include "rewards/tasks/daily_task_tile.h"
#include "rewards/tasks/daily_tasks.h"
#include "rewards/trophies/trophies_manager.h"
#include "rewards/trophies/trophy.h"
#include "shell/localization/localizer.h"
#include "shop/store/shop_manager.h"
#include "state/profile/player_data.h"
#include "support/game_test.h"
#include "support/text_places.h"

namespace corvane {
namespace {

/// A task calendar of three tasks that runs from the start of the test for two weeks.
constexpr std::string_view kCalendar = R"({
    "DailyTasksCalendar": {"Count": "1", "TaskCalendar_0": "Survey,SUMMER_TASKS,,3,15-1,14,RareChest,"},
    "DailyTasksCalendarConfig": {"Survey_0": "TASK_EVENT_KILLS,10,0,true,3,Gems,,5",
                                 "Survey_1": "TASK_EVENT_MISSIONS,2,1,true,3,Coins,,50",
                                 "Survey_2": "TASK_EVENT_COINS,100,2,true,3,Gems,,5"}})";

class TasksPanel : public GameTest {
protected:
    TasksPanel() {
        hub().completeTutorialWithoutUltraBossAnimation();
        hub().tutorialFirstGameplayCompleted() = true;
    }

    // Builds a canvas with the chest opening panel, the chest details and one of the two tabs side
    // by side. The relative paths connect them, so a renamed child would break the links. Doubled
    // braces are literal ones in the format text, and {0} takes the tab's prefab.
    void open(bool isCalendar = false) {
        // The manager is reached through one shared instance, so it is spawned just when there is
        // none yet.
        if (!ShopManager::Instance()) spawn("{from: Prefabs/Managers/ShopManager}");
        const Ref<SceneObject> canvas = spawn(formatText(
            "{{name: Canvas, Canvas: {{}}, children: [{{from: Prefabs/Screens/ChestOpening}}, "
            "{{from: Prefabs/Rewards/ChestDetails, ChestDetailsPanelHandler: {{ChestOpeningPanel: ../ChestOpening}}}}, "
            "{{from: {0}, override: {{Chest: {{DailyTaskChestTile: {{ChestDetailsPanel: ../../ChestDetails}}}}}}}}]}}",
            isCalendar ? "Prefabs/DailyTasks/CalendarTab" : "Prefabs/DailyTasks/Tab"));
        panel = canvas->findInChildren<DailyTasksPanel>();
        // The opening panel starts inactive and needs the wider search; the tab is active and does
        // not.
        chestPanel = canvas->findInChildren<ChestOpeningPanelHandler>(Search::InactiveToo);
        // Keeps the chest opening from leaving the scene in which the test still reads its
        // objects.
        chestPanel->canChangeScene = false;
        ShopManager::Instance()->ChestOpeningPanel = chestPanel;
        runFrames();
    }

    Ref<SceneObject> part(std::string_view path) const { return panel->object().findChild(path); }
    std::string textOf(std::string_view path) const { return part(path)->find<Text>()->text(); }
    static Ref<SceneObject> partOf(const DailyTaskTile& tile, std::string_view path) {
        return tile.object().findChild(path);
    }
    static std::string textOf(const DailyTaskTile& tile, std::string_view path) {
        return partOf(tile, path)->find<Text>()->text();
    }
    Ref<DailyTaskTile> tile(int slot, bool isCalendar = false) const {
        return panel->object()
            .findChild(isCalendar ? "CalendarTasks/Viewport/Content" : "Tasks/Viewport/Content")
            ->child(slot)
            .find<DailyTaskTile>();
    }

    // The slot must hold a task, since the result of the lookup is used without a check.
    static AssetRef<Trophy> trophyIn(int slot, bool isCalendar = false) {
        return hub().dailyTasksDatabase->findTask(hub().GetDailyTaskID(slot, isCalendar), isCalendar)->GetTrophy();
    }
    // Fills the progress up to its target, which makes the task claimable but neither claims it
    // nor refreshes the tab.
    static void finish(int slot, bool isCalendar = false) {
        const AssetRef<Trophy> trophy = trophyIn(slot, isCalendar);
        TrophiesManager::SetTrophyProgress(trophy, trophy->TargetValueProgress);
    }

    // The button must both accept a press and look it: full opacity alone is not enough.
    bool isRerollAllEnabled() const {
        return part("RerollAll")->find<Button>()->isInteractable() &&
               part("RerollAll")->find<CanvasGroup>()->alpha() == 1;
    }

    Ref<DailyTasksPanel> panel;
    Ref<ChestOpeningPanelHandler> chestPanel;
};

TEST_F(TasksPanel, EachTileDrawsATaskOfItsOwnSlotsSize) {
    // With no stored slots, opening the tab has to draw each task itself.
    profile().dailyTasksPlayerData.clear();
    open();
    // One entry for each slot, true where the slot takes weekly tasks.
    const std::vector<bool>& sizes = hub().dailyTasksDatabase->tasksList;
    for (int slot = 0; slot < std::ssize(sizes); ++slot) {
        const auto task = hub().dailyTasksDatabase->findTask(hub().GetDailyTaskID(slot, false), false);
        ASSERT_TRUE(task) << slot;
        EXPECT_EQ(task->bIsBig, sizes[slot]) << slot;
        EXPECT_EQ(textOf(*tile(slot), "Ribbon/Label"), sizes[slot] ? "Weekly" : "Daily");
    }
    EXPECT_EQ(textOf("Help"), "Each daily task gives 1 point, each weekly task 3, towards the task chest.");
}

// In every language, each daily task's texts stay in their places on its tile, running and ready to claim.
TEST_F(TasksPanel, EveryTasksTextsStayInTheirPlacesInEveryLanguage) {
    open();
    DailyTasks& tasks = *hub().dailyTasksDatabase;
    for (const LanguageName& language : Localizer::GetSupportedLocales().values()) {
        Localizer::Instance()->loadStrings(language.ShortName);
        for (const std::shared_ptr<DailyTask>& task : tasks.dailyTasksList) {
            // Finds the first slot of the task's size. If there is none, the search gives the end
            // and the index equals the size, which the ASSERT catches.
            const int slot =
                static_cast<int>(std::ranges::find(tasks.tasksList, task->bIsBig) - tasks.tasksList.begin());
            ASSERT_LT(slot, std::ssize(tasks.tasksList));
            // Puts this very task into the slot, whatever a draw would have picked.
            tasks.handOut(*task, slot, false);
            // Running comes first, because finish moves the trophy on to the claimable state.
            for (const bool done : {false, true}) {
                if (done) finish(slot);
                tile(slot)->Refresh();
                runFrames();
                EXPECT_THAT(unreadableTexts(tile(slot)->object()), testing::IsEmpty())
                    << language.ShortName << " " << task->id << (done ? " done" : " running");
            }
        }
    }
}

TEST_F(TasksPanel, ARunningTaskShowsItsTimeAndAClaimedOneWhenItsSlotRefreshes) {
    open();
    // The game starts at 08:00, and a one-day task ends at midnight.
    EXPECT_EQ(textOf(*tile(0), "TimeLeft/Label"), "16H");
    // Finishing changes the trophy alone, so the highlight has to wait for the Refresh below.
    finish(0);
    EXPECT_FALSE(partOf(*tile(0), "Highlight")->isActiveSelf()) << "the tab does not follow the trophies by itself";
    panel->Refresh();
    EXPECT_TRUE(partOf(*tile(0), "Highlight")->isActiveSelf());

    const int coins = hub().getCoins();
    tile(0)->ButtonPress();
    EXPECT_GT(hub().getCoins(), coins);
    EXPECT_TRUE(trophyIn(0)->IsFinished());
    EXPECT_TRUE(partOf(*tile(0), "Finished")->isActiveSelf());
    // The claimed slot counts down to the same midnight: 24:00 - 08:00 = 16 hours.
    EXPECT_EQ(textOf(*tile(0), "Finished/Refresh"), "New task in:\n16H 00M 00S");
}

TEST_F(TasksPanel, AClaimIsBookedWithItsGoodsSoThatAQuitCannotRepeatIt) {
    open();
    finish(0);
    const std::string task = hub().GetDailyTaskID(0, false);
    tile(0)->ButtonPress();
    const int coins = hub().getCoins();
    // The test saves nothing itself, so the claim must have stored its coins, its count and its
    // chest point by now.
    relaunch();
    EXPECT_EQ(profile().smallTasksDone, 1);
    EXPECT_EQ(hub().getCoins(), coins);
    EXPECT_EQ(hub().GetDailyTaskChestCount(false), 1);
}

TEST_F(TasksPanel, ARerollCostsGemsAndDrawsAnotherTask) {
    open();
    int lacking = 0;
    // The player has no gems and the price is 5, so the press reports 5 missing and leaves the
    // task alone.
    hub().NotEnoughGems.add(panel, [&](int missing) { lacking = missing; });
    const std::string before = hub().GetDailyTaskID(0, false);
    tile(0)->ButtonPress();
    EXPECT_EQ(lacking, 5);
    EXPECT_EQ(hub().GetDailyTaskID(0, false), before);

    hub().addGems(5, "Test");
    tile(0)->ButtonPress();
    EXPECT_EQ(hub().getGems(), 0);
    EXPECT_NE(hub().GetDailyTaskID(0, false), before);
}

TEST_F(TasksPanel, AGemRerollIsReportedBeforeItsGemsAreSpent) {
    hub().SetGDPRAnalyticsAndSupport(true);
    open();
    hub().addGems(5, "Test");
    std::size_t reportedWhenSpent = 0;
    // Counts the reports at the moment the gems drop. Had the report come after the payment, this
    // would still read 0.
    hub().GemsAmountChanged.add(panel, [&](int change) {
        if (change < 0) reportedWhenSpent = eventsSent("analytics", "dailyLogin_dailyTaskReset").size();
    });
    tile(0)->ButtonPress();
    EXPECT_EQ(hub().getGems(), 0);
    EXPECT_EQ(reportedWhenSpent, 1);
}

TEST_F(TasksPanel, RerollingAllIsOffWhileEveryTaskWaitsToBeClaimed) {
    open();
    hub().addGems(100, "Test");
    // All three slots are now claimable, and a reroll spares such tasks, so there is nothing left
    // to pay for.
    for (int slot = 0; slot < 3; ++slot) finish(slot);
    panel->Refresh();
    EXPECT_FALSE(isRerollAllEnabled());

    // The claimed task no longer waits and may be replaced. The claim updates the button by
    // itself, without a Refresh.
    tile(0)->ButtonPress();
    EXPECT_TRUE(isRerollAllEnabled());
    const std::string claimed = hub().GetDailyTaskID(0, false);
    panel->RerollAll();
    // 100 gems less the price of 15.
    EXPECT_EQ(hub().getGems(), 85);
    EXPECT_NE(hub().GetDailyTaskID(0, false), claimed);
    EXPECT_TRUE(trophyIn(1)->IsReadyToClaim()) << "a task that waits to be claimed stays";
}

TEST_F(TasksPanel, TheDailyRerollAllKeepsItsLookUntilTheTabRefreshes) {
    // The one weekly task is handed out in order and never at random, so a reroll leaves its slot empty.
    profile().bigTaskOrder = 0;
    // Stored now, because the relaunch reads the profile back.
    hub().savePlayerData();
    relaunch(R"({"DailyTasks": {"Count": "2", "DailyTask_0": "TASK_KILLS,5,,,1,Coins,,1",
                                "DailyTask_1": "TASK_COINS,9,,,1,Coins,,1", "BigCount": "1",
                                "DailyBigTask_0": "TASK_MANY_KILLS,9,0,false,7,Gems,,1"}})");
    loadScene("- {name: Empty}");
    open();
    ASSERT_EQ(hub().GetDailyTaskID(2, false), "DailyBigTask_0");
    hub().addGems(15, "Test");
    // With both daily tasks claimable, the weekly one is the sole task that a reroll could
    // replace.
    finish(0);
    finish(1);
    panel->Refresh();
    ASSERT_TRUE(isRerollAllEnabled());

    panel->RerollAll();
    // The weekly task had its turn and cannot be drawn at random, so its slot stays empty.
    EXPECT_EQ(hub().GetDailyTaskID(2, false), "");
    EXPECT_TRUE(isRerollAllEnabled()) << "only the calendar's button is looked at again";
    // Two claimable tasks and an empty slot leave nothing to reroll, and the Refresh makes the
    // button show it.
    panel->Refresh();
    EXPECT_FALSE(isRerollAllEnabled());
}

TEST_F(TasksPanel, TheCalendarsRerollingAllIsOnWhileItHasTasksToHandOutAndEndsTheClaimableOnes) {
    relaunch(kCalendar);
    // The task lists are rebuilt when the scene changes.
    loadScene("- {name: Empty}");
    open(true);
    EXPECT_EQ(textOf("Calendar/Name"), "Summer Tasks");
    // Start on 15 January plus 14 days gives 29 January.
    EXPECT_EQ(textOf("Calendar/Ends"), "Ends on 29.1");
    EXPECT_TRUE(isRerollAllEnabled());
    // Both calendar slots are claimable now. On the daily tab that would turn the button off, but
    // here Survey_2 has not been handed out yet.
    finish(0, true);
    finish(1, true);
    panel->Refresh();
    EXPECT_TRUE(isRerollAllEnabled()) << "the third task is still to come";

    hub().addGems(15, "Test");
    // The full 15 gems are charged although both tasks stay: what they buy is that each one's run
    // is over, so its slot is free once claimed.
    panel->RerollAll();
    EXPECT_EQ(hub().getGems(), 0);
    EXPECT_TRUE(trophyIn(0, true)->IsReadyToClaim()) << "a task that waits to be claimed stays";
    // Survey_0 was to last three days. After the reroll its claim brings in Survey_2 at once
    // instead of a wait.
    tile(0, true)->ButtonPress();
    EXPECT_EQ(hub().GetDailyTaskID(0, true), "Survey_2") << "a claimed task gives way at once, days before its end";
}

TEST_F(TasksPanel, TheChestIsBookedWhenItOpensAndOpensOnce) {
    // Four points fill the chest, so its claim button shows as soon as the tab opens.
    hub().SetDebugTaskChest(4, false);
    open();
    ASSERT_TRUE(part("Chest/Claim")->isActiveSelf());
    const Ref<DailyTaskChestTile> chest = part("Chest")->find<DailyTaskChestTile>();
    chest->ClaimButtonPress();
    EXPECT_TRUE(chestPanel->object().isActive());
    // Booked at the press, before the opening has played: one chest more and the points back to 0.
    EXPECT_EQ(hub().GetDailyTaskChestCollectedTimes(), 1);
    EXPECT_EQ(hub().GetDailyTaskChestCount(false), 0);

    // Emptied so that anything a second press put in would show.
    chestPanel->ChestsConfigs.clear();
    chest->ClaimButtonPress();
    EXPECT_TRUE(chestPanel->ChestsConfigs.empty()) << "a second press does nothing";
    relaunch();
    EXPECT_EQ(hub().GetDailyTaskChestCollectedTimes(), 1);
}

TEST_F(TasksPanel, TheChestTellsWhatItHoldsWithoutSellingIt) {
    open();
    const Ref<DailyTaskChestTile> chest = part("Chest")->find<DailyTaskChestTile>();
    chest->ShowChestDetails();
    // This search skips inactive objects, so finding the details also proves that they are open.
    const Ref<ChestDetailsPanelHandler> details =
        SceneObject::findByName("Canvas")->findInChildren<ChestDetailsPanelHandler>();
    ASSERT_TRUE(details);
    EXPECT_EQ(details->ChestConfig->name(), "RareChest");
    // This chest is earned with points, so the details must not offer it for gems.
    EXPECT_FALSE(details->IsBuyButtonVisible);
    // A second tap leaves one listener for the close.
    chest->ShowChestDetails();
    // Takes off one listener; if the second tap had added another, one would still be left.
    details->OnClose.remove(chest, &DailyTaskChestTile::OnChestDetailClose);
    EXPECT_FALSE(details->OnClose.hasListeners());
    // The listener was just removed by hand, so the details are opened again to attach it before
    // they close.
    chest->ShowChestDetails();
    details->ClosePanel();
    // The model must have its own flag off; being hidden along with its parent would not count in
    // isActiveSelf.
    panel->object().setActive(false);
    EXPECT_FALSE(part("Chest/Chests")->isActiveSelf()) << "the chest's model goes with the tab once the details close";
}

}  // namespace
}  // namespace corvane
