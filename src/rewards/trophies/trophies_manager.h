#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "rewards/trophies/trophy.h"

namespace corvane {

class AnalyticsEventBuilder;

/// Where the game reports what the player does. Nothing here asks for a save.
///
///     TrophiesManager::AddListTrophyProgress(trophies->CollectSomethingTrophies, 25, {{"ITEM", "COINS"}});
class TrophiesManager {
public:
    static constexpr int TROPHIES_REDIS_ID = 1;
    static constexpr std::string_view TROPHIES_HASHSET_ID = "TROPHIES";

    static Event<const AssetRef<Trophy>&>& TrophyCompleted();
    static Event<const AssetRef<Trophy>&>& TrophyClaimed();

    /// Stores the progress, up to the target, and completes the trophy when it gets there. Legacy and locked trophies,
    /// and those of tasks that are not running, ignore it. Only a task's trophy can go down once completed.
    static void SetTrophyProgress(const AssetRef<Trophy>& trophy, int progress, const TrophyConditions& conditions = {},
                                  bool conditionsMandatory = false);
    static void AddTrophyProgress(const AssetRef<Trophy>& trophy, int amount, const TrophyConditions& conditions = {},
                                  bool conditionsMandatory = false);
    static void SetTrophyProgressToCompleted(const AssetRef<Trophy>& trophy);
    static void SetListTrophyProgress(const TrophyList& trophies, int progress,
                                      const TrophyConditions& conditions = {});
    static void AddListTrophyProgress(const TrophyList& trophies, int amount, const TrophyConditions& conditions = {},
                                      bool conditionsMandatory = false);
    static void SetTrophyProgressToCompleted(const TrophyList& trophies);
    static int GetPlayerTrophyProgress(const AssetRef<Trophy>& trophy);

    /// The caller checks that it is ready, and gives the reward.
    static void ClaimTrophy(const AssetRef<Trophy>& trophy);
    /// A condition of the trophy that the event does not mention counts as met.
    static bool checkConditions(const Trophy& trophy, const TrophyConditions& conditions, bool conditionsMandatory);

    /// Grants what a profile from before trophies existed has already earned.
    static void RetroactivelyActivateTrophies();
    /// Counts the buildings at each third level anew.
    static void RetroactivelyActivateBaseBuildingTrophies();

    /// Asks the backend how many players hold each trophy, unless it has answered recently.
    static void UpdateTrophiesSuccessfulPlayersAmounts();
    /// Takes an answer of the form "{ID=3, OTHER=12}".
    static void parseRedisGetAllResponse(const std::string& response);
    /// From 0 to 100.
    static float GetPercentageOfPlayersThatHaveTrophy(std::string_view trophyId);

    /// Developer commands, which may also lower a completed trophy: "<position from 1> <progress>", and "<progress>".
    /// A bad argument is logged and changes nothing.
    static void DebugSetTrophyProgress(const std::string& argument);
    static void DebugSetAllTrophiesProgress(const std::string& argument);
    /// "0" takes the overlay of trophies away; anything else puts it up.
    static void DebugListTrophyProgress(const std::string& argument);
    /// Clears every holder count on the backend.
    static void DebugResetTrophiesRedis();

private:
    static void storeProgress(const AssetRef<Trophy>& trophy, int progress, const TrophyConditions& conditions = {},
                              bool conditionsMandatory = false);
    static void complete(const AssetRef<Trophy>& trophy);

    static AnalyticsEventBuilder CreateTrophyPayload(std::string_view trophyId, std::string_view tierId);
    static void SendEventGained(std::string_view trophyId, std::string_view tierId);
    static void SendEventClaimedReward(std::string_view trophyId, std::string_view tierId);

    static void saveTrophyCompletionRedis(const std::string& trophyId, Callback<const std::string&> successAction);
    static void callRedisCommand(std::string command, Callback<const std::string&> successAction,
                                 std::vector<std::string> arguments);
};

}  // namespace corvane
