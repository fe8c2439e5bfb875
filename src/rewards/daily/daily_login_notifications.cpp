/*
 * Counts what can be claimed now and shows the number on a badge. While enabled, the badge listens
 * to the events of the groups that its flags choose, and each such event leads to a full recount
 * from GameData and the two databases, so no running total can drift. The checks behind the count
 * are static and keep no state, which lets the popup ask them without a badge.
 */
#include "rewards/daily/daily_login_notifications.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "rewards/daily/daily_reward.h"
#include "rewards/daily/daily_rewards.h"
#include "rewards/tasks/daily_tasks.h"
#include "rewards/trophies/trophies_manager.h"
#include "state/game_data.h"
#include "ui/motion/constant_rotation.h"

namespace corvane {
namespace {

// Both helpers dereference without a check, so GameData and its databases must exist before
// anything is counted.
DailyTasks& taskDatabase() { return *GameData::Instance()->dailyTasksDatabase; }
DailyRewards& rewardDatabase() { return *GameData::Instance()->dailyRewardsDatabase; }

/// Whether the points reach the chest that they are being collected for. False without chests.
bool reachesNextChest(const std::vector<DailyRewardChest>& chests, int points, int collectedTimes) {
    // Reaching the number exactly is enough: a chest that asks for 7 points is ready at 7.
    const DailyRewardChest* chest = DailyRewardChest::next(chests, collectedTimes);
    return chest && points >= chest->collectTimes;
}

// A slot without a task, or a task without a trophy, counts as not ready instead of failing.
bool isReadyToClaim(const std::shared_ptr<DailyTask>& task) {
    const AssetRef<Trophy> trophy = task ? task->GetTrophy() : nullptr;
    return trophy && trophy->IsReadyToClaim();
}

}  // namespace

void DailyLoginNotifications::describe(Type<DailyLoginNotifications>& type) {
    DESCRIBE_FIELDS(type, notificationHint, notificationCount, autoRorateComponent, registerConsoleCommands,
                    checkDailyRewardsNotifications, checkDailyTasksNotifications,
                    checkCalendarDailyRewardsNotifications, checkCalendarDailyTasksNotifications);
}

void DailyLoginNotifications::onEnable() {
    listen(flaggedGroups(), true);
    if (registerConsoleCommands) RegisterConsoleCommands();
    RefreshNotifications();
}

// listen() uses GameData unchecked, so the removal is skipped once the hub is gone.
void DailyLoginNotifications::onDisable() {
    // The flags as they stand now decide what is left, not those that the badge was enabled with.
    if (GameData::Instance()) listen(flaggedGroups(), false);
}

// Adding and removing share one list of events per group. An event put in here is thus both
// followed and dropped, and none can be added without its removal.
void DailyLoginNotifications::listen(const Groups& groups, bool isOn) {
    GameData& hub = *GameData::Instance();
    const auto follow = [&](Event<>& event) {
        if (isOn) {
            event.add(this, &DailyLoginNotifications::RefreshNotifications);
        } else {
            event.remove(this, &DailyLoginNotifications::RefreshNotifications);
        }
    };
    if (groups.dailyRewards) {
        for (Event<>* event : {&hub.DailyRewarCollected, &hub.DailyRewarChestCollected, &hub.DailyRewarChestReset})
            follow(*event);
    }
    if (groups.dailyTasks) {
        for (Event<>* event : {&hub.DailyTaskChanged, &hub.DailyTaskChestCollected, &hub.DailyTaskCollected})
            follow(*event);
        if (isOn) {
            // A task is ready when its trophy is, so a completed trophy can change the count
            // without a task event. This event carries the trophy, hence the separate handler that
            // ignores it.
            TrophiesManager::TrophyCompleted().add(this, &DailyLoginNotifications::onTrophyCompleted);
        } else {
            TrophiesManager::TrophyCompleted().remove(this, &DailyLoginNotifications::onTrophyCompleted);
        }
    }
    if (groups.calendarRewards) {
        for (Event<>* event : {&hub.DailyCalendarRewarCollected, &hub.DailyCalendarRewarChestCollected}) follow(*event);
    }
    if (groups.calendarTasks) {
        for (Event<>* event :
             {&hub.CalendarDailyTaskChanged, &hub.CalendarDailyTaskChestCollected, &hub.CalendarDailyTaskCollected})
            follow(*event);
    }
}

// Rewards and chests add 0 or 1 each, while tasks add one for every ready slot. With an active
// reward, two ready tasks and a full task chest the badge shows 1 + 2 + 1 = 4. At 0 the text is
// still written, but the hint parts are hidden and the rotation stops.
void DailyLoginNotifications::RefreshNotifications() {
    int count = 0;
    if (checkDailyRewardsNotifications) count += int{HaveActiveDailyReward()} + int{HaveToOpenDailyChest()};
    if (checkDailyTasksNotifications) {
        HaveDailyTaskToCollect(count);
        count += int{HaveToOpenTaskChest()};
    }
    if (checkCalendarDailyRewardsNotifications)
        count += int{HaveToOpenCalendarDailyChest()} + int{HaveActiveCalendarDailyReward()};
    if (checkCalendarDailyTasksNotifications) {
        HaveCalendarTaskToCollect(count);
        count += int{HaveToOpenCalendarChest()};
    }

    notificationCount->setText(std::to_string(count));
    for (const Ref<SceneObject>& part : notificationHint) part->setActive(count != 0);
    if (autoRorateComponent) autoRorateComponent->setEnabled(count != 0);
}

// Asks about the day after the last one claimed, and the bounds come first because that day may
// lie outside the list. With 7 rewards and day 6 claimed, next is 7 and the answer is false.
bool DailyLoginNotifications::HaveActiveDailyReward() {
    const int next = GameData::Instance()->GetLastDailyReward() + 1;
    return next >= 0 && next < std::ssize(rewardDatabase().dailyRewardsList) &&
           DailyReward::GetDailyRewardStatus(next) == DailyRewardState::ACTIVE;
}

bool DailyLoginNotifications::HaveToOpenDailyChest() {
    const GameData& hub = *GameData::Instance();
    return reachesNextChest(rewardDatabase().chestRewardsList, hub.GetDailyRewardChestCount(false),
                            hub.GetDailyRewardChestCollectedTimes());
}

// Adds to the caller's count and does not reset it, so a caller that wants the tasks alone must
// start from 0. The list's flag for a slot is passed along when its task is fetched.
void DailyLoginNotifications::HaveDailyTaskToCollect(int& count) {
    GameData& hub = *GameData::Instance();
    const std::vector<bool> sizes = taskDatabase().tasksList;
    for (int slot = 0; slot < std::ssize(sizes); ++slot)
        count += int{isReadyToClaim(hub.GetDailyTask(slot, sizes[slot]))};
}

bool DailyLoginNotifications::HaveToOpenTaskChest() {
    const GameData& hub = *GameData::Instance();
    return reachesNextChest(taskDatabase().chestRewardsList, hub.GetDailyTaskChestCount(false),
                            hub.GetDailyTaskChestCollectedTimes());
}

// Needs a current calendar. A count of -1 means not ready, whatever the chest asks for.
bool DailyLoginNotifications::HaveToOpenCalendarDailyChest() {
    const std::shared_ptr<DailyRewardCalendar> calendar = rewardDatabase().GetCurrentCalendar();
    const int points = GameData::Instance()->GetDailyRewardChestCount(true);
    return calendar && points != -1 && points >= calendar->chestReward.collectTimes;
}

// Looks at today alone, so days missed earlier don't raise the badge. A date of -1 means that
// there is no day to claim, and collected days are looked up by their number as text.
bool DailyLoginNotifications::HaveActiveCalendarDailyReward() {
    const int day = DailyRewards::GetCurrentCalendarDate();
    return day != -1 && !GameData::Instance()->IsCalendarCollected(std::to_string(day));
}

// Without a current task calendar the count stays as it was.
void DailyLoginNotifications::HaveCalendarTaskToCollect(int& count) {
    if (!taskDatabase().GetCurrentCalendar()) return;
    for (int slot = 0; slot < DailyTaskCalendar::kSlots; ++slot)
        count += int{isReadyToClaim(GameData::Instance()->GetCalendarTask(slot))};
}

bool DailyLoginNotifications::HaveToOpenCalendarChest() {
    const std::shared_ptr<DailyTaskCalendar> calendar = taskDatabase().GetCurrentCalendar();
    const int points = GameData::Instance()->GetDailyTaskChestCount(true);
    return calendar && points != -1 && points >= calendar->chestReward.collectTimes;
}

}  // namespace corvane
