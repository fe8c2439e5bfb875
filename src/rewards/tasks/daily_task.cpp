/*
 * Turns remote configuration records into tasks and answers two questions about a task: which
 * trophy measures it and whether its time is up. Each record passes through Deserialize, which
 * either yields a complete task or nothing, so code that gets a task from here can rely on a known
 * reward kind and a positive duration. The trophy catalogue in GameData has to be filled before
 * parsing, because a task whose trophy is not found there is dropped.
 */
#include "rewards/tasks/daily_task.h"

#include <algorithm>
#include <limits>

#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "rewards/daily/daily_records.h"
#include "rewards/trophies/corvane_trophies.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

// Positions in a record. Everything up to kAmount is required; kIsBig may be absent.
enum Item : std::size_t { kTrophy, kTarget, kOrder, kDrawable, kDays, kRewardKind, kReward, kAmount, kIsBig };

// The longest duration whose seconds still fit the int field `time`: 2147483647 / 86400 gives
// 24855 days.
constexpr int kMostDays = std::numeric_limits<int>::max() / kSecondsPerDay;

}  // namespace

void DailyTask::describe(Type<DailyTask>& type) {
    DESCRIBE_FIELDS(type, id, trophyID, conditionValue, order, bIsBig, bCanBeDrawn, time, rewardType, reward, amount);
}

std::shared_ptr<DailyTask> DailyTask::Deserialize(const RemoteRecord& data, std::string inID, bool isBig,
                                                  const DailyRewardTypes& inRewardsTypes) {
    if (data.size() <= kAmount) return nullptr;
    const std::optional<int> target = parseInt(data[kTarget]);
    const std::optional<int> amount = parseInt(data[kAmount]);
    // An unreadable day count becomes 0, which the check below rejects along with real zeros.
    const int days = parseInt(data[kDays]).value_or(0);
    const AssetRef<DailyRewardType> kind = inRewardsTypes.valueOr(data[kRewardKind]);
    // A task shorter than a day would be over when it is drawn, and be redrawn without end; a negative amount would
    // take from the player what the task gives.
    if (!target || !amount || *amount < 0 || days < 1 || days > kMostDays || !kind ||
        !kind->CheckIsValidReward(data[kReward]))
        return nullptr;

    // An unreadable order means no fixed place, and an unreadable drawable flag means yes. When
    // the ninth item is there it overrides isBig, and only the exact text "TRUE" makes the task
    // big.
    const DailyTask task{
        .id = std::move(inID),
        .trophyID = data[kTrophy],
        .conditionValue = *target,
        .order = parseInt(data[kOrder]).value_or(-1),
        .bIsBig = data.size() > kIsBig ? data[kIsBig] == "TRUE" : isBig,
        .bCanBeDrawn = parseBool(data[kDrawable]).value_or(true),
        .time = days * kSecondsPerDay,
        .rewardType = kind,
        .reward = data[kReward],
        .amount = *amount,
    };
    return task.GetTrophy() ? std::make_shared<DailyTask>(task) : nullptr;
}

DailyTaskList DailyTask::DeserializeAll(const std::vector<RemoteRecord>& records, const std::string& idPrefix,
                                        bool isBig, const DailyRewardTypes& types) {
    DailyTaskList tasks;
    // The id uses the record's position, not the count of tasks kept. If the second of three
    // records is malformed, the ids end in 0 and 2, so one bad record does not shift the ids that
    // saved games refer to.
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (std::shared_ptr<DailyTask> task = Deserialize(records[i], idPrefix + toText(i), isBig, types))
            tasks.push_back(std::move(task));
    }
    return tasks;
}

AssetRef<Trophy> DailyTask::GetTrophy() const {
    return GameData::Instance()->getTrophies()->TrophiesDictionary.valueOr(trophyID);
}

// With a start of 1000 and a time of 86400 this holds at 87400 and fails at 87401.
bool DailyTask::hasTimeLeft(std::int64_t startTime) const { return startTime >= Utils::getPlayerTimestamp() - time; }

}  // namespace corvane
