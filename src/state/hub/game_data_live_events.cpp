/*
 * Reads and writes the tournament part of the saved profile: rewards won, finished marks, best
 * times, scores, leagues, last results and end messages. Progress, scores and leagues sit in
 * dictionaries with text keys, while best times and last results are lists indexed by tournament
 * id and event level. The setters change the profile only; they neither save it nor raise events,
 * so that is left to the caller.
 */
#include "engine/core/text.h"
#include "live_events/live_event.h"
#include "state/game_data.h"
#include "state/profile/player_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

// A tournament's progress is stored as one number.
constexpr int kRewardsWonMask = 31;
// The bit just above the mask. The low five bits hold rewards won from 0 to 31, so a finished
// tournament with 3 rewards is stored as 35.
constexpr int kFinishedFlag = 32;

constexpr float kNoBestTime = -1;

std::string leagueKey(std::string_view eventType, int eventLevel) {
    // Leagues are saved under this text, such as type "Cup" and level 2 under "Cup2"; another
    // format would no longer find the stored ones.
    return std::string(eventType) + toText(eventLevel);
}

template <class T>
T entryOr(const std::vector<T>& list, int index, T fallback) {
    // std::ssize is signed, so a negative index is compared correctly and gets the fallback, as
    // does one past the end.
    return index >= 0 && index < std::ssize(list) ? list[index] : fallback;
}

}  // namespace

int GameDataLiveEvents::getLiveEventProgress(int tournamentId) const {
    return profile().liveEventProgressData.dictionary.valueOr(toText(tournamentId)) & kRewardsWonMask;
}

void GameDataLiveEvents::setLiveEventProgress(int tournamentid, int rewardsWon) {
    // Replaces the whole number, finished flag included, so setLiveEventFinished has to come after
    // this call for the mark to stay.
    profile().liveEventProgressData.dictionary.set(toText(tournamentid), rewardsWon);
}

bool GameDataLiveEvents::isLiveEventFinished(int tournamentId) const {
    return profile().liveEventProgressData.dictionary.valueOr(toText(tournamentId)) & kFinishedFlag;
}

bool GameDataLiveEvents::isCurrentlyPlayedLiveEventFinished() const {
    // The session check comes first because the event is dereferenced right after it.
    return hub().isLiveEventSession() && isLiveEventFinished(hub().getSessionLiveEvent()->tournamentId);
}

void GameDataLiveEvents::setLiveEventFinished(int tournamentid) {
    // Only adds the flag, so the rewards won remain: 3 becomes 35, and getLiveEventProgress still
    // gives 3.
    profile().liveEventProgressData.dictionary[toText(tournamentid)] |= kFinishedFlag;
}

int GameDataLiveEvents::GetLiveEventFinishedCount() const {
    // Counts every tournament with a stored number, whether or not its finished flag is set.
    return static_cast<int>(profile().liveEventProgressData.dictionary.size());
}

void GameDataLiveEvents::clearLiveEventsProgress() { profile().liveEventProgressData.dictionary.clear(); }

int GameDataLiveEvents::getLiveEventPlayedCount() const { return profile().liveEventPlayedCount; }
void GameDataLiveEvents::increaseLiveEventPlayedCount() { ++profile().liveEventPlayedCount; }
void GameDataLiveEvents::resetLiveEventPlayedCount() { profile().liveEventPlayedCount = 0; }
int GameDataLiveEvents::getTournament1stPlaceCount() const { return profile().tournament1stPlaceCount; }
void GameDataLiveEvents::increaseTournament1stPlaceCount() { ++profile().tournament1stPlaceCount; }

std::int64_t GameDataLiveEvents::getLiveEventEndTimestamp() const { return profile().liveEventEndTimestamp; }
void GameDataLiveEvents::setLiveEventEndTimestamp(std::int64_t timestamp) {
    profile().liveEventEndTimestamp = timestamp;
}

std::int64_t GameDataLiveEvents::getLiveEventNotificationTimestamp() const {
    return profile().liveEventNotificationTimestamp;
}

void GameDataLiveEvents::setLiveEventNotificationTimestamp(std::int64_t notificationTimestamp) {
    profile().liveEventNotificationTimestamp = notificationTimestamp;
}

std::int64_t GameDataLiveEvents::getLastTournamentEndTimestamp() const { return profile().lastTournamentEndTimestamp; }

void GameDataLiveEvents::setLastTournamentEndTimestamp(std::int64_t tournamentEndTime) {
    profile().lastTournamentEndTimestamp = tournamentEndTime;
}

float GameDataLiveEvents::getLiveEventBestTime(int tournamentId) const {
    return entryOr(profile().liveEventBestTimes, tournamentId, kNoBestTime);
}

void GameDataLiveEvents::setLiveEventBestTime(float time, int tournamentId) {
    // Ids skipped on the way are filled with -1: writing id 5 into an empty list makes six
    // entries, with 0 to 4 reading as no time. The new time is not compared with the old one, so
    // the caller decides whether it is better. A negative id is ignored.
    if (tournamentId >= 0) growToInclude(profile().liveEventBestTimes, tournamentId, kNoBestTime) = time;
}

void GameDataLiveEvents::clearLiveEventBestTimes() { profile().liveEventBestTimes.clear(); }

int GameDataLiveEvents::getLiveEventGlobalScore(int globalBoardId) const {
    // -1 means no score is stored, which keeps it apart from a real score of 0.
    return profile().liveEventGlobalScores.dictionary.valueOr(toText(globalBoardId), -1);
}

void GameDataLiveEvents::setLiveEventGlobalScore(int globalBoardId, int score) {
    profile().liveEventGlobalScores.dictionary.set(toText(globalBoardId), score);
}

int GameDataLiveEvents::getTournamentLeagueIndex(std::string_view eventType, int eventLevel) const {
    return profile().currentLeagues.dictionary.valueOr(leagueKey(eventType, eventLevel));
}

void GameDataLiveEvents::setTournamentLeagueIndex(std::string_view eventType, int eventLevel, int leagueIndex) {
    profile().currentLeagues.dictionary.set(leagueKey(eventType, eventLevel), leagueIndex);
}

LastTournamentResult GameDataLiveEvents::getLastLiveEventTournamentResult(int eventLevel) const {
    // A level without an entry gives a default result rather than an error.
    return entryOr(getLastLiveEventTournamentsResults(), eventLevel, {});
}

const std::vector<LastTournamentResult>& GameDataLiveEvents::getLastLiveEventTournamentsResults() const {
    return profile().lastLiveEventTournamentsResults;
}

void GameDataLiveEvents::setLastLiveEventTournamentResult(int tournamentId, int eventLevel, int playerPosition,
                                                          int playerScore) {
    if (eventLevel < 0) return;
    // Each level keeps one result, so a newer tournament overwrites the older one. The account id
    // is the one the hub reports at this moment.
    growToInclude(profile().lastLiveEventTournamentsResults, eventLevel) = {
        .playerPosition = playerPosition,
        .playerScore = playerScore,
        .tournamentId = tournamentId,
        .eventLevel = eventLevel,
        .kvelAccountId = hub().GetLastValidKVELAccountID()};
}

void GameDataLiveEvents::clearLastLiveEventTournamentsResults() { profile().lastLiveEventTournamentsResults.clear(); }

void GameDataLiveEvents::AddTournamentEndMessage(const TournamentEndMessage& teMessage) {
    profile().TournamentEndMessages.push_back(teMessage);
    // The time of arrival by the system clock, not a time taken from the message.
    profile().TournamentEndMessageTimestamp = Utils::getSystemTimestamp();
}

bool GameDataLiveEvents::hasNewTournamentMessageArrived() const {
    // Compares times and does not look at the list: removing messages leaves the answer as it was,
    // while storing a later end time turns it false. Arrival at 500 counts as new for an end at
    // 500, but not at 501.
    return profile().TournamentEndMessageTimestamp >= getLastTournamentEndTimestamp();
}

std::vector<TournamentEndMessage> GameDataLiveEvents::GetTournamentEndMessages() const {
    // Returned as a copy, so a caller can remove messages while going through it.
    return profile().TournamentEndMessages;
}

void GameDataLiveEvents::RemoveTournamentMessages(int tournamentId) {
    // Removes all messages of that tournament, and does nothing when there are none.
    std::erase_if(profile().TournamentEndMessages, [&](const auto& message) { return message.tid == tournamentId; });
}

void GameDataLiveEvents::RemoveTournaentAllMessages() { profile().TournamentEndMessages.clear(); }

}  // namespace corvane
