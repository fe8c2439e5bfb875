/*
 * Turns reports of what the player did into stored trophy progress, completions and claims. The
 * setters for one trophy or a list lead to storeProgress, which filters, clamps and stores the
 * value, then calls complete once the target is reached. complete marks the record ready, queues
 * the toast and raises TrophyCompleted; ClaimTrophy later clears the mark and raises
 * TrophyClaimed. Records, queue and finished counts live in GameData, the two events in the run
 * state. The debug commands that set progress save the profile themselves.
 */
#include "rewards/trophies/trophies_manager.h"

#include <algorithm>
#include <limits>

#include "devtools/windows/debug_trophy_room_display.h"
#include "engine/core/format.h"
#include "engine/core/run_state.h"
#include "engine/core/text.h"
#include "rewards/trophies/corvane_trophies.h"
#include "shell/analytics/analytics_manager.h"
#include "state/debug.h"
#include "state/game_data.h"

namespace corvane {
namespace {

// Fetched through runState by both event accessors and by the overlay command, so they share one
// set of listeners and one overlay.
struct TrophyEvents {
    Event<const AssetRef<Trophy>&> completed;
    Event<const AssetRef<Trophy>&> claimed;
    Ref<DebugTrophyRoomDisplay> debugTrophyDisplay;
};

}  // namespace

Event<const AssetRef<Trophy>&>& TrophiesManager::TrophyCompleted() { return runState<TrophyEvents>().completed; }

Event<const AssetRef<Trophy>&>& TrophiesManager::TrophyClaimed() { return runState<TrophyEvents>().claimed; }

void TrophiesManager::SetTrophyProgress(const AssetRef<Trophy>& trophy, int progress,
                                        const TrophyConditions& conditions, bool conditionsMandatory) {
    if (trophy) storeProgress(trophy, progress, conditions, conditionsMandatory);
}

// An empty reference reads as 0 here and is then dropped by SetTrophyProgress. A negative amount
// lowers the progress, down to 0 at the clamp.
void TrophiesManager::AddTrophyProgress(const AssetRef<Trophy>& trophy, int amount, const TrophyConditions& conditions,
                                        bool conditionsMandatory) {
    // Added as doubles, because two large ints could overflow before the clamp sees them:
    // 2147483647 + 1 does not fit an int.
    const int sum = toInt(static_cast<double>(GetPlayerTrophyProgress(trophy)) + amount);
    SetTrophyProgress(trophy, sum, conditions, conditionsMandatory);
}

// No conditions are given and none demanded, so the check of conditions passes even for a trophy
// that has some. storeProgress then cuts the maximum down to the target: with a target of 50, it
// stores 50.
void TrophiesManager::SetTrophyProgressToCompleted(const AssetRef<Trophy>& trophy) {
    // Not the target it holds now: a task's trophy takes its task's target inside the rule, and is still completed.
    SetTrophyProgress(trophy, std::numeric_limits<int>::max());
}

// Each trophy clamps the same value to its own target: with targets of 10 and 100, a progress of
// 25 completes the first and leaves the second at 25.
void TrophiesManager::SetListTrophyProgress(const TrophyList& trophies, int progress,
                                            const TrophyConditions& conditions) {
    for (const AssetRef<Trophy>& trophy : trophies) SetTrophyProgress(trophy, progress, conditions);
}

void TrophiesManager::AddListTrophyProgress(const TrophyList& trophies, int amount, const TrophyConditions& conditions,
                                            bool conditionsMandatory) {
    // The amount goes on top of each trophy's own stored value, so trophies of one list may stand
    // at different progress.
    for (const AssetRef<Trophy>& trophy : trophies) AddTrophyProgress(trophy, amount, conditions, conditionsMandatory);
}

void TrophiesManager::SetTrophyProgressToCompleted(const TrophyList& trophies) {
    for (const AssetRef<Trophy>& trophy : trophies) SetTrophyProgressToCompleted(trophy);
}

int TrophiesManager::GetPlayerTrophyProgress(const AssetRef<Trophy>& trophy) {
    return trophy ? GameData::Instance()->GetTrophyProgress(*trophy) : 0;
}

// An event without conditions is decided by the flag alone, even for a trophy that has none.
// Otherwise only a contradiction fails: a trophy that wants ITEM to be COINS refuses {"ITEM",
// "GEMS"} but takes {"ID", "GRENADE"}, which says nothing of ITEM.
bool TrophiesManager::checkConditions(const Trophy& trophy, const TrophyConditions& conditions,
                                      bool conditionsMandatory) {
    if (conditions.empty()) return !conditionsMandatory;
    return std::ranges::all_of(trophy.Conditions, [&](const TrophyCondition& wanted) {
        // The first entry of that name decides; a second one with the same name in the event is
        // not looked at.
        const auto given = std::ranges::find(conditions, wanted.ConditionName, &TrophyCondition::ConditionName);
        return given == conditions.end() || given->ConditionValue == wanted.ConditionValue;
    });
}

void TrophiesManager::storeProgress(const AssetRef<Trophy>& trophy, int progress, const TrophyConditions& conditions,
                                    bool conditionsMandatory) {
    const Ref<GameData> hub = GameData::Instance();
    // Asking about the task also gives the trophy its target, so this comes before the clamp, and before the event's
    // conditions are looked at: a report that does not count still brings the target up to date.
    if (trophy->Legacy || (trophy->isDailyTask && !hub->IsTrophyDailyTaskActive(trophy->Id))) return;

    // Clamped before the comparison, so that it sees the value that would be stored. At 50 of 50,
    // a report of 80 becomes 50, equals the stored progress and does not complete the trophy a
    // second time.
    progress = clamp(progress, 0, trophy->TargetValueProgress);
    if (progress == hub->GetTrophyProgress(*trophy) || trophy->IsLocked()) return;
    if (!checkConditions(*trophy, conditions, conditionsMandatory)) return;
    // A lower value is stored too, since a set can move progress down; coming back to the target completes again.
    hub->SetTrophyProgress(*trophy, progress);
    if (progress >= trophy->TargetValueProgress) complete(trophy);
}

// Expects the target to be stored already. The flag and the queue entry come before the event,
// because its listeners read them at once: the badge recounts from the flag, and the toast takes
// its id from the queue.
void TrophiesManager::complete(const AssetRef<Trophy>& trophy) {
    const Ref<GameData> hub = GameData::Instance();
    hub->GetTrophiesData()[trophy->Id].ReadyToClaim = true;
    hub->GetTrophiesNotificationsQueue().push_back(trophy->Id);
    if (!trophy->isDailyTask) SendEventGained(trophy->Id, trophy->Tier->NameId);
    TrophyCompleted()(trophy);
    saveTrophyCompletionRedis(trophy->Id, {});
    // An ordinary trophy also completes those in the GetTrophy list, which brings each of them
    // back through this function. The recursion ends because storeProgress has stored their target
    // by then and turns an equal value away.
    if (!trophy->isDailyTask) SetTrophyProgressToCompleted(hub->getTrophies()->GetTrophy);
}

// The finished count rises here and not at completion, so only claims unlock secret trophies.
// Nothing stops a second call from counting the trophy again, hence the caller's check. Flag and
// count change before the event, since the badge recounts as soon as it hears it.
void TrophiesManager::ClaimTrophy(const AssetRef<Trophy>& trophy) {
    const Ref<GameData> hub = GameData::Instance();
    hub->GetTrophiesData()[trophy->Id].ReadyToClaim = false;
    if (!trophy->isDailyTask) ++hub->FinishedTrophiesAmount[trophy->Tier];
    SendEventClaimedReward(trophy->Id, trophy->Tier->NameId);
    TrophyClaimed()(trophy);
}

AnalyticsEventBuilder TrophiesManager::CreateTrophyPayload(std::string_view trophyId, std::string_view tierId) {
    const Ref<GameData> hub = GameData::Instance();
    // A trophy from the ReachPlanetTrophies list reports one mission further than the others: with
    // a top mission number of 4 it sends 5, any other trophy sends 4.
    const bool isAboutNextPlanet =
        std::ranges::count(hub->getTrophies()->ReachPlanetTrophies, trophyId, &Trophy::Id) > 0;

    AnalyticsEventBuilder payload;
    payload.AddParam("id", trophyId).AddParam("groupTrohpy", tierId).AddParam("playerLevel", hub->getPlayerLevel());
    return payload.AddParam("topMission", hub->topMissionNumber() + (isAboutNextPlanet ? 1 : 0));
}

void TrophiesManager::SendEventGained(std::string_view trophyId, std::string_view tierId) {
    AnalyticsManager::SendEvent("player_gainedTrophy", CreateTrophyPayload(trophyId, tierId));
}

void TrophiesManager::SendEventClaimedReward(std::string_view trophyId, std::string_view tierId) {
    AnalyticsManager::SendEvent("trophyRoom_claimedReward", CreateTrophyPayload(trophyId, tierId));
}

void TrophiesManager::DebugSetTrophyProgress(const std::string& argument) {
    const std::vector<std::string> words = split(argument, ' ');
    if (words.size() != 2) return Debug::LogWarning("tropprog takes a position and a progress: " + argument);
    // Positions follow the order in which the dictionary gives its values.
    const TrophyList trophies = GameData::Instance()->getTrophies()->TrophiesDictionary.values();
    const std::optional<int> position = parseInt(words[0]);
    const std::optional<int> progress = parseInt(words[1]);
    // The range is checked before the list is indexed. "3 40" gives 40 to trophies[2], while
    // position 0 or one past the size is only logged.
    if (!position || !progress || *position < 1 || *position > std::ssize(trophies))
        return Debug::LogWarning(formatText("tropprog: no trophy {0} of {1}, or no number", argument, trophies.size()));

    // Goes without conditions, so those of the trophy do not matter. Legacy and locked trophies
    // and tasks that are not running are still turned away, and the value is still clamped.
    storeProgress(trophies[*position - 1], *progress);
    GameData::Instance()->savePlayerData();
}

void TrophiesManager::DebugSetAllTrophiesProgress(const std::string& argument) {
    const std::optional<int> progress = parseInt(argument);
    if (!progress) return Debug::LogWarning("tropall takes a progress: " + argument);
    for (const auto& [id, trophy] : GameData::Instance()->getTrophies()->TrophiesDictionary)
        storeProgress(trophy, *progress);
    // One save after the loop covers all the changes, since storeProgress does not save.
    GameData::Instance()->savePlayerData();
}

void TrophiesManager::DebugListTrophyProgress(const std::string& argument) {
    const Ref<GameData> hub = GameData::Instance();
    // A reference into the run state, so that the assignments below last beyond this call. While
    // an overlay is up, asking again adds no second one.
    Ref<DebugTrophyRoomDisplay>& overlay = runState<TrophyEvents>().debugTrophyDisplay;
    if (trim(argument) == "0") {
        if (overlay) destroy(overlay);
        // Emptied after the destroy, so that the next command finds no overlay and can add a new
        // one.
        overlay = {};
    } else if (!overlay) {
        overlay = hub->object().add<DebugTrophyRoomDisplay>();
    }
}

// callRedisCommand supplies the hash's name, so DEL drops the whole hash. The counts in the
// profile stay until the next answer to HGETALL is read.
void TrophiesManager::DebugResetTrophiesRedis() { callRedisCommand("DEL", {}, {}); }

}  // namespace corvane
