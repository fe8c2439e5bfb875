#pragma once

#include "state/hub/accessor_family.h"

namespace corvane {

struct LastTournamentResult;
struct TournamentEndMessage;

/// What the profile remembers of live events and their tournaments.
class GameDataLiveEvents : public AccessorFamily<GameDataLiveEvents> {
public:
    /// The number of rewards won, 0 to 31.
    int getLiveEventProgress(int tournamentId) const;
    /// Also clears the finished mark.
    void setLiveEventProgress(int tournamentid, int rewardsWon);
    bool isLiveEventFinished(int tournamentId) const;
    bool isCurrentlyPlayedLiveEventFinished() const;
    void setLiveEventFinished(int tournamentid);
    /// Counts every tournament with a record, finished or not.
    int GetLiveEventFinishedCount() const;
    void clearLiveEventsProgress();

    int getLiveEventPlayedCount() const;
    void increaseLiveEventPlayedCount();
    void resetLiveEventPlayedCount();
    int getTournament1stPlaceCount() const;
    void increaseTournament1stPlaceCount();

    std::int64_t getLiveEventEndTimestamp() const;
    void setLiveEventEndTimestamp(std::int64_t timestamp);
    std::int64_t getLiveEventNotificationTimestamp() const;
    void setLiveEventNotificationTimestamp(std::int64_t notificationTimestamp);
    std::int64_t getLastTournamentEndTimestamp() const;
    void setLastTournamentEndTimestamp(std::int64_t tournamentEndTime);

    /// -1 when there is none. The setter replaces a better time too.
    float getLiveEventBestTime(int tournamentId) const;
    void setLiveEventBestTime(float time, int tournamentId);
    void clearLiveEventBestTimes();
    /// -1 when there is none.
    int getLiveEventGlobalScore(int globalBoardId) const;
    void setLiveEventGlobalScore(int globalBoardId, int score);
    int getTournamentLeagueIndex(std::string_view eventType, int eventLevel) const;
    void setTournamentLeagueIndex(std::string_view eventType, int eventLevel, int leagueIndex);

    /// A default record when there is none.
    LastTournamentResult getLastLiveEventTournamentResult(int eventLevel) const;
    /// By event level.
    const std::vector<LastTournamentResult>& getLastLiveEventTournamentsResults() const;
    void setLastLiveEventTournamentResult(int tournamentId, int eventLevel, int playerPosition, int playerScore);
    void clearLastLiveEventTournamentsResults();

    void AddTournamentEndMessage(const TournamentEndMessage& teMessage);
    /// Whether the last message came at or after the end of the last settled tournament.
    bool hasNewTournamentMessageArrived() const;
    /// A copy, so that the caller may remove messages while it walks them.
    std::vector<TournamentEndMessage> GetTournamentEndMessages() const;
    void RemoveTournamentMessages(int tournamentId);
    void RemoveTournaentAllMessages();
};

}  // namespace corvane
