#pragma once

#include "backend/client/ask.h"
#include "backend/records/player_records.h"
#include "backend/records/score_records.h"
#include "backend/records/tournament_record.h"

namespace corvane {

/// Succeeds when every score was accepted, which takes a board of a room that the player has joined and that is still
/// open.
class AddScoresAskBase : public Ask {
public:
    std::string Label;

    bool Result_Succeded = false;
    DataArray<SCAddScoreData> Result_Scores;
};

/// Adds to the scores that the player has.
class AddScoresAsk : public AddScoresAskBase {
public:
    DataArray<SCAddScoreData> Scores;

private:
    void OnExecutionStart() override;
};

/// Replaces them, also with lower ones.
class SetScoresAsk : public AddScoresAsk {
    void OnExecutionStart() override;
};

class AddSingleScoreAsk : public AddScoresAskBase {
public:
    uint32_t BoardKey = 0;
    uint32_t Score = 0;

private:
    void OnExecutionStart() override;
};

class SetSingleScoreAsk : public AddSingleScoreAsk {
    void OnExecutionStart() override;
};

class GetScoresAsk : public Ask {
public:
    std::string Label;
    GetScoresAskDataCollection RequestCollection = GetScoresAskDataCollection::Construct();

    bool Result_Status = false;
    /// Holds the player of every entry in the responses.
    SCPlayerDataMap Result_PlayersMap;
    DataArray<SCGetScoresResponse> Result_ScoreResponses;

private:
    void OnExecutionStart() override;
};

/// Gives the player a board for the current period. Joining again keeps the first one.
class JoinTournamentAsk : public Ask {
public:
    std::string Label;
    int TournamentID = 0;
    int LeagueID = 0;

    bool Result_Succeded = false;
    SCTournamentData Result_Tournament;

private:
    void OnExecutionStart() override;
};

class GetTournamentAsk : public Ask {
public:
    std::string Label;
    int TournamentID = 0;

    bool Result_Succeded = false;
    SCTournamentData Result_Tournament;

private:
    void OnExecutionStart() override;
};

class ListTournamentsBaseAsk : public Ask {
public:
    std::string Label;

    bool Result_Succeded = false;
    DataArray<SCTournamentData> Result_Tournaments;
};

/// The tournaments that are running.
class ListTournamentsAsk : public ListTournamentsBaseAsk {
    void OnExecutionStart() override;
};

/// The next `Amount` tournaments to start.
class ListFutureTournamentsAsk : public ListTournamentsBaseAsk {
public:
    int Amount = 0;

private:
    void OnExecutionStart() override;
};

/// The tournaments whose current period the player has joined.
class GetPlayerTournamentsAsk : public ListTournamentsBaseAsk {
    void OnExecutionStart() override;
};

}  // namespace corvane
