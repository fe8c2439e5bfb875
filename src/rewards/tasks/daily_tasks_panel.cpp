/*
 * Builds one tab of task tiles and runs its button that rerolls them all. The isCalendar flag, set
 * on the component, picks the daily or the calendar side throughout: layout, price, events and
 * reroll. Tiles are made once in onCreate; from then on the collected event calls Refresh, which
 * updates the tiles, the chest and the button while the panel is enabled.
 */
#include "rewards/tasks/daily_tasks_panel.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "rewards/daily/daily_reward_content.h"
#include "rewards/daily/daily_rewards.h"
#include "rewards/tasks/daily_task_chest_tile.h"
#include "rewards/tasks/daily_task_tile.h"
#include "rewards/tasks/daily_tasks.h"
#include "rewards/trophies/trophy.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"
#include "state/profile/player_data.h"

namespace corvane {
namespace {

constexpr float kDisabledAlpha = 0.4f;

// Needs GameData and its task database to exist already; neither is checked.
DailyTasks& database() { return *GameData::Instance()->dailyTasksDatabase; }

}  // namespace

void DailyTasksPanel::describe(Type<DailyTasksPanel>& type) {
    DESCRIBE_FIELDS(type, isCalendar, tilePrefab, tasksPanel, calendarTasksPanel, calendarImage, calendarName,
                    calendarTimer, chestPanel, bottomText, rerollButtonButton, rerollText, rerollButtonGroup, Ship3D,
                    rewardPanel);
    DESCRIBE_METHODS(type, RerollAll);
}

void DailyTasksPanel::onCreate() {
    const DailyTasks& tasksDatabase = database();
    bottomText->setText(
        formatText(Localizer::text("DAILY_TASKS_BOTTOM_TEXT"), tasksDatabase.pointsSmall, tasksDatabase.pointsBig));
    // Has to show the same field that RerollAll charges. The label is written once, when the panel
    // is created.
    rerollText->setText(std::to_string(isCalendar ? tasksDatabase.calendarRerollAllCost : tasksDatabase.rerollAllCost));
    makeTiles();
}

void DailyTasksPanel::makeTiles() {
    calendarImage->setActive(isCalendar);
    tasksPanel->setActive(!isCalendar);
    if (!isCalendar) {
        const std::vector<bool>& sizes = database().tasksList;
        for (int slot = 0; slot < std::ssize(sizes); ++slot) addTile(slot, sizes[slot], tasksPanel);
        return;
    }
    calendarTasksPanel->setActive(true);
    showCalendarTexts();
    const std::vector<bool>& sizes = database().tasksList;
    // The calendar tab has a fixed number of slots but borrows its sizes from the daily list. A
    // slot past the end of that list gets a small tile: with 3 daily sizes, slot 3 is small.
    for (int slot = 0; slot < DailyTaskCalendar::kSlots; ++slot)
        addTile(slot, slot < std::ssize(sizes) && sizes[slot], calendarTasksPanel);
}

void DailyTasksPanel::showCalendarTexts() {
    const std::shared_ptr<DailyTaskCalendar> calendar = database().GetCurrentCalendar();
    // Both texts are hidden when no calendar is current, since there is no name or end date to
    // fill in.
    calendarName->object().setActive(calendar != nullptr);
    calendarTimer->object().setActive(calendar != nullptr);
    if (!calendar) return;
    calendarName->setText(Localizer::text(calendar->lockitName));
    calendarTimer->setText(
        formatText(Localizer::text("CALENDAR_FINISH_TASKS"), DailyRewards::GetCalendarDate(calendar->endTime, 0)));
}

void DailyTasksPanel::addTile(int slot, bool isBig, Ref<SceneObject> parent) {
    const Ref<DailyTaskTile> tile = instantiate(tilePrefab, parent);
    // The slot and size first: the mode refreshes the tile, which may draw a task for it.
    tile->setSlot(slot);
    tile->setRewardPanel(rewardPanel);
    tile->SetTaskSize(isBig);
    tile->SetIsCalendar(isCalendar);
    tile->object().setActive(true);
    tasks.push_back(tile);
}

void DailyTasksPanel::onEnable() {
    GameData& hub = *GameData::Instance();
    AnalyticsManager::SendEvent(isCalendar ? "menu_enterCalendarDailyTasks" : "menu_enterDailyTask");
    (isCalendar ? hub.CalendarDailyTaskCollected : hub.DailyTaskCollected).add(this, &DailyTasksPanel::Refresh);
    if (isCalendar) Ship3D->setActive(true);
    updateRerollAllButton();
}

void DailyTasksPanel::onDisable() {
    const Ref<GameData> hub = GameData::Instance();
    // The hub may be gone by the time the panel is disabled, and then there is no event left to
    // unsubscribe from. Otherwise the same event must be chosen as in onEnable, or the listener
    // would stay registered.
    if (hub)
        (isCalendar ? hub->CalendarDailyTaskCollected : hub->DailyTaskCollected)
            .remove(this, &DailyTasksPanel::Refresh);
    if (isCalendar) Ship3D->setActive(false);
}

void DailyTasksPanel::Refresh() {
    // Tiles come first because refreshing one may draw a task, and the button's state depends on
    // what the slots hold afterwards.
    for (const Ref<DailyTaskTile>& tile : tasks) tile->Refresh();
    chestPanel->RefreshStatus();
    updateRerollAllButton();
}

bool DailyTasksPanel::canRerollAny() const {
    // A calendar reroll also ends the tasks that wait to be claimed, so that each gives way as soon as it is claimed.
    if (isCalendar) return database().CanDrawCalendarTask(0);
    // Nothing would be drawn while every daily task waits to be claimed. A slot without a task is no reason to pay.
    GameData& hub = *GameData::Instance();
    // One running task is enough: ready, empty, running gives true, while ready, ready, empty
    // gives false.
    for (int slot = 0; slot < std::ssize(database().tasksList); ++slot) {
        const std::shared_ptr<DailyTask> task = database().findTask(hub.GetDailyTaskID(slot, false), false);
        const AssetRef<Trophy> trophy = task ? task->GetTrophy() : nullptr;
        if (trophy && !trophy->IsReadyToClaim()) return true;
    }
    return false;
}

void DailyTasksPanel::updateRerollAllButton() {
    const bool isEnabled = canRerollAny();
    rerollButtonGroup->setAlpha(isEnabled ? 1 : kDisabledAlpha);
    rerollButtonButton->setInteractable(isEnabled);
}

void DailyTasksPanel::RerollAll() {
    GameData& hub = *GameData::Instance();
    const DailyTasks& tasksDatabase = database();
    const int price = isCalendar ? tasksDatabase.calendarRerollAllCost : tasksDatabase.rerollAllCost;
    // A balance equal to the price is enough. With a price of 15 and 9 gems, the player is told
    // that 6 are missing and nothing is spent or rerolled.
    if (hub.getGems() < price) return hub.notEnoughGemsForPurchase(price - hub.getGems());

    AnalyticsManager::SendEvent(isCalendar ? "dailyLogin_calendarDailyTaskResetAll" : "dailyLogin_dailyTaskResetAll");
    // Whether a reroll would change anything is not tested here; that rests on
    // updateRerollAllButton having disabled the button.
    hub.spendGems(price);
    if (isCalendar) {
        // The change event follows the reroll, so that listeners read the new tasks and not the
        // old ones.
        hub.RerollCalendarTasks();
        hub.CalendarDailyTaskChanged();
    } else {
        hub.RerollTasks();
        hub.DailyTaskChanged();
    }
    // The daily button keeps its look until the tab refreshes.
    if (isCalendar) updateRerollAllButton();
}

}  // namespace corvane
