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

    void OnAddOrSetScoreComplete(std::string label, DataArray<SCAddScoreData> ScoresAdded, bool Succeded) {
        Result_Label = std::move(label);
        Result_Scores = std::move(ScoresAdded);
        Result_Succeded = Succeded;
        MarkAsFinished();
    }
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

    void OnGetScoresComplete(std::string label, SCPlayerDataMap Players, DataArray<SCGetScoresResponse> ScoreResponses,
                             bool Succeded) {
        Result_Label = std::move(label);
        Result_PlayersMap = std::move(Players);
        Result_ScoreResponses = std::move(ScoreResponses);
        Result_Status = Succeded;
        MarkAsFinished();
    }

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

    void OnJoinTournamentComplete(std::string label, SCTournamentData Tournament, bool Succeded) {
        Result_Label = std::move(label);
        Result_Tournament = std::move(Tournament);
        Result_Succeded = Succeded;
        MarkAsFinished();
    }

private:
    void OnExecutionStart() override;
};

class GetTournamentAsk : public Ask {
public:
    std::string Label;
    int TournamentID = 0;

    bool Result_Succeded = false;
    SCTournamentData Result_Tournament;

    void OnGetTournamentComplete(std::string label, SCTournamentData Tournament, bool Succeded) {
        Result_Label = std::move(label);
        Result_Tournament = std::move(Tournament);
        Result_Succeded = Succeded;
        MarkAsFinished();
    }

private:
    void OnExecutionStart() override;
};

class ListTournamentsBaseAsk : public Ask {
public:
    std::string Label;

    bool Result_Succeded = false;
    DataArray<SCTournamentData> Result_Tournaments;

    void OnComplete(std::string label, DataArray<SCTournamentData> Tournaments, bool Succeded) {
        Result_Label = std::move(label);
        Result_Tournaments = std::move(Tournaments);
        Result_Succeded = Succeded;
        MarkAsFinished();
    }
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
