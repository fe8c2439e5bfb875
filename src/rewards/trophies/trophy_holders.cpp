// The part of `TrophiesManager` that counts, on the backend, how many players hold each trophy.

#include "backend/asks/redis_command_invoke_ask.h"
#include "backend/client/social_sdk.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "shell/crash_reports/crash_report_helper.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/debug.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

// Ten minutes, used when remote config names no interval.
constexpr int kDefaultSecondsBetweenReads = 600;

void noteRedisUse(std::string_view breadcrumb) {
    CrashReportHelper::Log(breadcrumb);
    CrashReportHelper::SetKeyValue("RedisUsed", true);
}

// Without result strings the action is not called, so a read that brings nothing leaves the counts
// and the time stamp as they were. The shared pointer keeps the ask alive while the routine waits.
Routine deliverResults(std::shared_ptr<RedisCommandInvokeAsk> ask, Callback<const std::string&> successAction) {
    co_await *ask;
    if (!ask->Result_Strings) co_return;
    for (const std::string& result : *ask->Result_Strings) successAction(result);
}

}  // namespace

void TrophiesManager::callRedisCommand(std::string command, Callback<const std::string&> successAction,
                                       std::vector<std::string> arguments) {
    // With profile sync off there is no client.
    if (!SocialSDK::Instance()) return;
    auto ask = SocialSDK::RedisCommandInvoke(TROPHIES_REDIS_ID, std::move(command), std::string(TROPHIES_HASHSET_ID),
                                             std::move(arguments));
    // Runs on GameData, since this class has only static functions and no object of its own to
    // carry a routine.
    GameData::Instance()->start(deliverResults(std::move(ask), std::move(successAction)));
}

void TrophiesManager::saveTrophyCompletionRedis(const std::string& trophyId,
                                                Callback<const std::string&> successAction) {
    callRedisCommand("HINCRBY", std::move(successAction), {trophyId, "1"});
    // The profile's count goes up without waiting for the answer, and also when there is no
    // client. The next whole answer to HGETALL replaces it.
    int& holders = GameData::Instance()->GetTrophiesData()[trophyId].SuccessfulPlayersAmount;
    // Adding 1.0 makes the sum a double, so a count at the int maximum does not overflow before
    // toInt.
    holders = toInt(holders + 1.0);
    noteRedisUse("Redis command HINCRBY called");
}

void TrophiesManager::UpdateTrophiesSuccessfulPlayersAmounts() {
    const int interval = RemoteConfigManager::GetNonNegativeResourceAttribute("KVEL", "RedisTrophiesRequestsInterval",
                                                                              kDefaultSecondsBetweenReads);
    // With an interval of 600 and a clock at 10000, a stamp of 9400 still holds the request back
    // and 9399 lets it go. The stamp comes from a whole answer, not from the request, so a lost
    // answer does not use up the interval.
    if (GameData::Instance()->GetLastTrophiesRedisRequestTimestamp() >= Utils::getSystemTimestamp() - interval) return;
    callRedisCommand("HGETALL", &parseRedisGetAllResponse, {});
    noteRedisUse("Redis command HGETALL called");
}

void TrophiesManager::parseRedisGetAllResponse(const std::string& response) {
    const auto unreadable = [&](std::string_view what) {
        Debug::LogWarning(formatText("Trophy holders: {0} in the answer {1}", what, response));
    };
    // An answer too short to have its two brackets is no answer: the counts stay, and the next check asks again.
    if (response.size() < 2) return unreadable("no brackets");

    const Ref<GameData> hub = GameData::Instance();
    // Zeroed first, so that an id missing from the answer does not keep its old count. The answer
    // "{}" therefore leaves all counts at 0.
    for (auto& [id, record] : hub->GetTrophiesData()) record.SuccessfulPlayersAmount = 0;
    // Drops the brackets and cuts at the commas: "{ID=3, OTHER=12}" gives "ID=3" and " OTHER=12",
    // whose leading space the trim below removes.
    for (const std::string& piece : split(std::string_view(response).substr(1, response.size() - 2), ',')) {
        if (piece.empty()) continue;
        const std::vector<std::string> parts = split(piece, '=');
        const std::optional<int> count = parts.size() >= 2 ? parseInt(parts[1]) : std::nullopt;
        // The time stays unstamped, so that the next check asks again.
        if (!count) return unreadable("the piece " + piece);
        // An id without a record in the profile is passed over.
        if (SavedTrophyData* record = hub->GetTrophiesData().get(trim(parts[0]))) {
            record->SuccessfulPlayersAmount = *count;
        }
    }
    hub->SetLastTrophiesRedisRequestTimestamp(Utils::getSystemTimestamp());
}

float TrophiesManager::GetPercentageOfPlayersThatHaveTrophy(std::string_view trophyId) {
    const Ref<GameData> hub = GameData::Instance();
    const auto holdersOf = [&](std::string_view id) {
        return hub->GetTrophiesData().valueOr(id).SuccessfulPlayersAmount;
    };
    // Everyone who counts as a player has finished the tutorial.
    const int players = holdersOf(hub->getTrophies()->FinishTutorial->Id);
    // No known players gives 0 rather than a division by zero. 40 holders among 160 players give
    // 25; the clamp covers counts out of step, such as 12 holders among 10 players, which give
    // 100.
    return players < 1 ? 0 : clamp(100.0f * holdersOf(trophyId) / players, 0, 100);
}

}  // namespace corvane
