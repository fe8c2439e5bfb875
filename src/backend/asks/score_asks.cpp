#include "backend/asks/score_asks.h"

#include "backend/asks/completion.h"

namespace corvane {

using namespace native;

namespace {

constexpr auto Callback_OnAddOrSetScoreComplete =
    complete<AddScoresAskBase, "Callback_OnAddScoreComplete", &AddScoresAskBase::Result_Scores,
             &AddScoresAskBase::Result_Succeded>;

template <class A, CallbackName name>
constexpr auto kListed = complete<A, name, &A::Result_Tournaments, &A::Result_Succeded>;

}  // namespace

void AddScoresAsk::OnExecutionStart() {
    NativeScoreAndTournamentFunctions::AddScores(AskID(), Label, Callback_OnAddOrSetScoreComplete, Scores);
}

void SetScoresAsk::OnExecutionStart() {
    NativeScoreAndTournamentFunctions::SetScores(AskID(), Label, Callback_OnAddOrSetScoreComplete, Scores);
}

void AddSingleScoreAsk::OnExecutionStart() {
    NativeScoreAndTournamentFunctions::AddScore(AskID(), Label, Callback_OnAddOrSetScoreComplete, BoardKey, Score);
}

void SetSingleScoreAsk::OnExecutionStart() {
    NativeScoreAndTournamentFunctions::SetScore(AskID(), Label, Callback_OnAddOrSetScoreComplete, BoardKey, Score);
}

void GetScoresAsk::OnExecutionStart() {
    const auto done = complete<GetScoresAsk, "Callback_OnGetScoresComplete", &GetScoresAsk::Result_PlayersMap,
                               &GetScoresAsk::Result_ScoreResponses, &GetScoresAsk::Result_Status>;
    NativeScoreAndTournamentFunctions::GetScores(AskID(), Label, done, RequestCollection);
}

void JoinTournamentAsk::OnExecutionStart() {
    const auto done = complete<JoinTournamentAsk, "Callback_OnJoinTournament", &JoinTournamentAsk::Result_Tournament,
                               &JoinTournamentAsk::Result_Succeded>;
    NativeScoreAndTournamentFunctions::JoinTournament(AskID(), Label, done, TournamentID, LeagueID);
}

void GetTournamentAsk::OnExecutionStart() {
    const auto done = complete<GetTournamentAsk, "Callback_OnGetTournament", &GetTournamentAsk::Result_Tournament,
                               &GetTournamentAsk::Result_Succeded>;
    NativeScoreAndTournamentFunctions::GetTournament(AskID(), Label, done, TournamentID);
}

void ListTournamentsAsk::OnExecutionStart() {
    NativeScoreAndTournamentFunctions::ListTournaments(AskID(), Label,
                                                       kListed<ListTournamentsAsk, "Callback_OnListTournaments">);
}

void ListFutureTournamentsAsk::OnExecutionStart() {
    NativeScoreAndTournamentFunctions::ListFutureTournaments(
        AskID(), Label, kListed<ListFutureTournamentsAsk, "Callback_OnListFutureTournaments">, Amount);
}

void GetPlayerTournamentsAsk::OnExecutionStart() {
    NativeScoreAndTournamentFunctions::GetPlayerTournaments(
        AskID(), Label, kListed<GetPlayerTournamentsAsk, "Callback_OnGetPlayerTournaments">);
}

}  // namespace corvane
