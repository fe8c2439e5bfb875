/*
 * Keeps the pool of daily tasks and chooses which one goes into a slot. UpdateVariables lets
 * remote values replace the built-in prices, points, tasks, chests and calendars, and
 * GetDailyTaskDict indexes the tasks by id and sorts them into the lists that draws pick from.
 * DrawTask takes the next ordered task or falls back on a random one, and handOut writes the
 * choice to the profile, sets up its trophy and raises the change event. Progress belongs to the
 * trophy and not to the slot, so draws and resets first look at which trophies other slots hold.
 */
#include "rewards/tasks/daily_tasks.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "rewards/daily/daily_records.h"
#include "rewards/daily/daily_rewards.h"
#include "rewards/trophies/trophy.h"
#include "shell/remote_config/remote_config_manager.h"
#include "skills/catalogue/corvane_skills.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/profile/player_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

using Remote = RemoteConfigManager;

constexpr std::string_view kTasksResource = "DailyTasks";
constexpr std::string_view kCalendarsResource = "DailyTasksCalendar";

/// Prices and points. A list of another length, or with a negative item, changes nothing, and an item that is not a
/// number gives 0.
void readNumbers(std::string_view resource, std::string_view attribute, std::initializer_list<int*> fields) {
    // An absent attribute gives the empty default, whose length matches no field list, so the
    // present numbers stay.
    const RemoteRecord items = Remote::GetResourceAttributeArray<std::string>(resource, attribute, {});
    if (items.size() != fields.size()) return;
    std::vector<int> numbers;
    for (const std::string& item : items) numbers.push_back(parseInt(item).value_or(0));
    // All items are checked before the first is written: 5, -1, 15 leaves all three fields alone,
    // while 5, x, 15 sets them to 5, 0 and 15.
    if (std::ranges::any_of(numbers, [](int number) { return number < 0; })) {
        Debug::LogWarning(
            formatText("The remote {0} of {1} has a negative number; the defaults apply", attribute, resource));
        return;
    }
    for (auto number = numbers.begin(); int* field : fields) *field = *number++;
}

/// For a trophy that is about using or upgrading one skill, that skill, which is none if the catalogue lacks it.
std::optional<AssetRef<Skill>> skillRequiredBy(const Trophy& trophy) {
    // No value means that the trophy is not about one skill; a null skill means that it is, but
    // the catalogue lacks it. ValidateSkill accepts the first and refuses the second.
    if (trophy.Conditions.size() != 1) return std::nullopt;
    const auto& [name, value] = trophy.Conditions.front();
    if (name != "SOURCE" && name != "ID") return std::nullopt;

    const CorvaneSkills& skills = skillCatalogue();
    const bool isWeaponRow = name == "SOURCE" && value.starts_with("WEAPON");
    return (isWeaponRow ? skills.SkillAssociatedSpecsIdDictionary : skills.SkillsDictionary).valueOr(value);
}

bool namesUnknownSkill(const DailyTask& task) {
    const AssetRef<Trophy> trophy = task.GetTrophy();
    // An empty optional does not equal a null skill, so trophies that are not about a skill give
    // false here.
    return trophy && skillRequiredBy(*trophy) == AssetRef<Skill>();
}

}  // namespace

void DailyTasks::describe(Type<DailyTasks>& type) {
    DESCRIBE_FIELDS(type, tasksList, dailyTasksList, chestRewardsList, calendarTasksList, rerollSmallCost,
                    rerollBigCost, rerollAllCost, pointsSmall, pointsBig, calendarRerollSmallCost,
                    calendarRerollBigCost, calendarRerollAllCost, calendarPointsSmall, calendarPointsBig,
                    calendarAllowRewardedVideo);
}

void DailyTasks::UpdateVariables() {
    const Ref<GameData> hub = GameData::Instance();
    const DailyRewardTypes& types = hub->dailyRewardsDatabase->GetDailyRewardTypeDict();

    allowRewardedVideo = Remote::GetResourceAttribute(kTasksResource, "AllowRewardedVideo", true);
    readRemoteTasks(types);
    readRemoteChests(chestRewardsList, kTasksResource, "ChestTask_");
    readNumbers(kTasksResource, "RerollCost", {&rerollSmallCost, &rerollBigCost, &rerollAllCost});
    readNumbers(kTasksResource, "Points", {&pointsSmall, &pointsBig});

    readNumbers(kCalendarsResource, "RerollCost",
                {&calendarRerollSmallCost, &calendarRerollBigCost, &calendarRerollAllCost});
    // Has to come before readRemoteCalendars, which hands these points to each calendar it builds.
    readNumbers(kCalendarsResource, "Points", {&calendarPointsSmall, &calendarPointsBig});
    readRemoteCalendars(types);
    calendarAllowRewardedVideo =
        Remote::GetResourceAttribute(kCalendarsResource, "AllowRewardedVideo", calendarAllowRewardedVideo);

    // Runs once, on the first update after the download. The flag is set first, so knowsAllTasks()
    // is already true while CheckDailyTasks runs. The calendar check below runs on every update.
    if (!hasRemoteTasks && Remote::isInitializedAndDownloadedResources()) {
        hasRemoteTasks = true;
        hub->CheckDailyTasks();
    }
    hub->CheckCalendarDailyTasks();
}

void DailyTasks::readRemoteTasks(const DailyRewardTypes& types) {
    const auto append = [&](const std::vector<RemoteRecord>& records, const std::string& prefix, bool isBig) {
        std::ranges::move(DailyTask::DeserializeAll(records, prefix, isBig, types), std::back_inserter(dailyTasksList));
    };
    const std::vector<RemoteRecord> small = remoteRecords(kTasksResource, "DailyTask_", "Count");
    const std::vector<RemoteRecord> big = remoteRecords(kTasksResource, "DailyBigTask_", "BigCount");
    // Without any remote task the present list and its index stay as they are.
    if (small.empty() && big.empty()) return;

    // Remote big tasks alone are added to the present list. Where an id then occurs twice,
    // GetDailyTaskDict keeps the one with the lower order, or the earlier one if the orders are
    // equal.
    if (!small.empty()) dailyTasksList.clear();
    append(small, "DailyTask_", false);
    append(big, "DailyBigTask_", true);
    // GetDailyTaskDict returns early while the dictionary has entries, so without this the new
    // tasks would never reach the dictionary or the draw lists.
    dailyTasksDictionary.clear();
    GetDailyTaskDict();
}

void DailyTasks::readRemoteCalendars(const DailyRewardTypes& types) {
    const std::vector<RemoteRecord> records = remoteRecords(kCalendarsResource, "TaskCalendar_", "Count");
    // A record that gives no calendar is skipped, so the list ends up empty if records arrive but
    // none of them can be read.
    if (!records.empty()) calendarTasksList.clear();
    for (const RemoteRecord& record : records) {
        if (auto calendar = DailyTaskCalendar::Deserialize(record, types, calendarPointsSmall, calendarPointsBig)) {
            calendarTasksList.push_back(std::move(calendar));
        }
    }
}

// Built on first use and kept until the dictionary is cleared. Code that changes dailyTasksList
// must clear it.
const DailyTasksById& DailyTasks::GetDailyTaskDict() {
    if (!dailyTasksDictionary.empty()) return dailyTasksDictionary;

    std::ranges::stable_sort(dailyTasksList, {}, &DailyTask::order);
    smallTasks = bigTasks = smallTasksDrawable = bigTasksDrawable = {};
    for (const std::shared_ptr<DailyTask>& task : dailyTasksList) {
        if (!dailyTasksDictionary.insert(task->id, task)) continue;
        // A negative order keeps a task out of the fixed opening sequence; it can still be drawn
        // at random. The two tests are independent, so one task may be in both kinds of list.
        if (task->order >= 0) (task->bIsBig ? bigTasks : smallTasks).push_back(task);
        if (task->bCanBeDrawn && !namesUnknownSkill(*task))
            (task->bIsBig ? bigTasksDrawable : smallTasksDrawable).push_back(task);
    }
    dailyTasksList = dailyTasksDictionary.values();
    return dailyTasksDictionary;
}

// A calendar id is looked up only in the calendar that is current now, so the id of a task from an
// ended calendar gives null.
std::shared_ptr<DailyTask> DailyTasks::findTask(const std::string& taskID, bool isCalendar) {
    if (!isCalendar) return GetDailyTaskDict().valueOr(taskID);
    const std::shared_ptr<DailyTaskCalendar> calendar = GetCurrentCalendar();
    return calendar ? calendar->GetTaskDict().valueOr(taskID) : nullptr;
}

std::shared_ptr<DailyTask> DailyTasks::DrawTask(int inSlot, bool isBig) {
    const Ref<GameData> hub = GameData::Instance();
    // The lists used below are filled by this call.
    GetDailyTaskDict();
    const DailyTaskList& ordered = isBig ? bigTasks : smallTasks;
    const std::vector<std::string> trophies = heldTrophies();
    const int position = hub->GetTaskOrder(isBig);

    // An ordered task whose trophy is taken waits for a later draw.
    const bool isOrdered =
        position >= 0 && position < std::ssize(ordered) && !contains(trophies, ordered[position]->trophyID);
    // With position 2 of 5 ordered tasks, this hands out the third and stores 3. Once the position
    // reaches 5, every draw is random. A task that has to wait leaves the position unchanged.
    if (isOrdered) hub->SetTaskOrder(isBig, position + 1);
    const std::shared_ptr<DailyTask> task = isOrdered ? ordered[position] : DrawRandomTask(isBig, trophies);

    if (task) {
        handOut(*task, inSlot, false);
    } else {
        hub->SetDailyTask(inSlot, "", false);
    }
    return task;
}

// Covers every daily slot, including the one being refilled, so a task still stored there is
// avoided as well.
std::vector<std::string> DailyTasks::heldTrophies() {
    std::vector<std::string> trophies;
    for (int slot = 0; slot < std::ssize(tasksList); ++slot) {
        if (const auto task = findTask(GameData::Instance()->GetDailyTaskID(slot, false), false))
            trophies.push_back(task->trophyID);
    }
    return trophies;
}

std::shared_ptr<DailyTask> DailyTasks::DrawRandomTask(bool isBig, const std::vector<std::string>& trophies) {
    GetDailyTaskDict();
    const DailyTaskList& drawable = isBig ? bigTasksDrawable : smallTasksDrawable;
    if (drawable.empty()) return nullptr;

    const int count = static_cast<int>(drawable.size());
    // Tries each task once from a random start, wrapping at the end: with 5 tasks and a start of 3
    // the order is 3, 4, 0, 1, 2.
    const int first = Random::range(0, count - 1);
    for (int step = 0; step < count; ++step) {
        const std::shared_ptr<DailyTask>& task = drawable[(first + step) % count];
        if (!contains(trophies, task->trophyID) && ValidateSkill(task->GetTrophy())) return task;
    }
    // Every task was refused, so a repeated trophy or a locked skill is accepted rather than
    // leaving the slot empty.
    return drawable[first];
}

bool DailyTasks::ValidateSkill(const AssetRef<Trophy>& trophy) {
    if (!trophy) return false;
    const std::optional<AssetRef<Skill>> skill = skillRequiredBy(*trophy);
    return !skill || (*skill && !(*skill)->IsLocked());
}

void DailyTasks::handOut(const DailyTask& task, int slot, bool isCalendar) {
    const Ref<GameData> hub = GameData::Instance();
    // Asked before the slot and the trophy's target change, so that the answer describes the state
    // the other slots are in now.
    const bool sharesProgress = isInUseElsewhere(task, slot, isCalendar);
    hub->SetDailyTask(slot, task.id, isCalendar);
    SetTrophyData(task.id, isCalendar);
    // Resetting a trophy that another slot still counts on would wipe that slot's progress too.
    // The event comes last, so listeners find the slot, target and progress in place.
    if (!sharesProgress) hub->ResetTrophyProgress(task.trophyID);
    (isCalendar ? hub->CalendarDailyTaskChanged : hub->DailyTaskChanged)();
}

/// Whether another slot has progress or an unclaimed reward on the task's trophy.
bool DailyTasks::isInUseElsewhere(const DailyTask& task, int slot, bool isCalendar) {
    const Ref<GameData> hub = GameData::Instance();
    const AssetRef<Trophy> trophy = task.GetTrophy();
    if (!trophy) return false;

    for (const bool inCalendar : {false, true}) {
        // A copy, since looking up a calendar's task may empty the list.
        const std::vector<DailyTasksPlayerData> slots = hub->taskSlots(inCalendar);
        for (int other = 0; other < std::ssize(slots); ++other) {
            const std::shared_ptr<DailyTask> held = findTask(slots[other].id, inCalendar);
            // Daily and calendar slots are both numbered from 0, so a slot is the one being filled
            // only if its number and its kind both match.
            if ((other == slot && inCalendar == isCalendar) || !held || held->trophyID != task.trophyID) continue;
            // Two daily slots can hold the same task, so their own start times decide.
            const bool hasTimeLeft =
                inCalendar ? hub->DailyTaskIsActive(held->id, true) : held->hasTimeLeft(slots[other].startTime);
            // A claimed task keeps its slot, but sharing its progress would make the new task start out finished.
            const bool isRunning = hasTimeLeft && hub->GetTrophyProgress(*trophy) < held->conditionValue;
            // With time left, 4 of 10 counts as in use and 10 of 10 does not, unless its reward is
            // still unclaimed. An unclaimed reward counts even when the time is up.
            if (isRunning || trophy->IsReadyToClaim()) return true;
        }
    }
    return false;
}

void DailyTasks::SetTrophyData(const std::string& taskID, bool isCalendar) {
    const std::shared_ptr<DailyTask> task = findTask(taskID, isCalendar);
    // The target is stored on the trophy itself. An unknown id or a task without a trophy changes
    // nothing.
    if (const AssetRef<Trophy> trophy = task ? task->GetTrophy() : nullptr)
        trophy->TargetValueProgress = task->conditionValue;
}

std::shared_ptr<DailyTaskCalendar> DailyTasks::GetCurrentCalendar() const {
    const Ref<GameData> hub = GameData::Instance();
    if (hub->dailyRewardsDatabase->GetCurrentCalendar()) return nullptr;

    const std::int64_t now = Utils::getPlayerTimestamp();
    for (const std::shared_ptr<DailyTaskCalendar>& calendar : calendarTasksList) {
        // Both ends belong to the calendar: one from 100 to 200 is current at 100 and at 200.
        // Where calendars overlap, the first in the list wins.
        if (now < calendar->startTime || now > calendar->endTime) continue;
        // Although the method is const, this writes to the profile, so even a plain lookup can
        // have an effect there.
        hub->SetLastCollectedCalendar(calendar->calendarName);
        return calendar;
    }
    return nullptr;
}

std::shared_ptr<DailyTask> DailyTasks::DrawCalendarTask(int inSlot) {
    return CanDrawCalendarTask(inSlot) ? GetCurrentCalendar()->DrawTask(inSlot) : nullptr;
}

bool DailyTasks::CanDrawCalendarTask(int inSlot) const {
    const std::shared_ptr<DailyTaskCalendar> calendar = GetCurrentCalendar();
    return calendar && calendar->CanDrawTask(inSlot);
}

}  // namespace corvane
