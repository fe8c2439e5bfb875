/*
 * Starts the score and tournament requests. A started ask hands its id, its label and its inputs
 * to the native library, along with a completion that names the member function for the answer.
 * That function, defined in the header, moves the answer into the Result fields and then calls
 * MarkAsFinished, which runs the listeners. Nothing here waits for the outcome or looks at it.
 */
#include "backend/asks/score_asks.h"

#include "backend/asks/completion.h"

namespace corvane {

using namespace native;

namespace {

// One handler for the four ways of submitting scores.
constexpr auto Callback_OnAddOrSetScoreComplete =
    completion<&AddScoresAskBase::OnAddOrSetScoreComplete, "Callback_OnAddScoreComplete">;

// The listing asks share ListTournamentsBaseAsk::OnComplete, but each has its own callback name.
// The concrete ask type is therefore passed as A, because the member pointer alone names just the
// base.
template <class A, CallbackName name>
constexpr auto kListed = completionOf<A, &ListTournamentsBaseAsk::OnComplete, name>;

}  // namespace

void AddScoresAsk::OnExecutionStart() {
    NativeScoreAndTournamentFunctions::AddScores(AskID(), Label, Callback_OnAddOrSetScoreComplete,
                                                 Scores.lend("Scores"));
}

// Scores is inherited from AddScoresAsk, and the answer lands in the same Result fields. The
// native function called is the one difference between adding and replacing.
void SetScoresAsk::OnExecutionStart() {
    NativeScoreAndTournamentFunctions::SetScores(AskID(), Label, Callback_OnAddOrSetScoreComplete,
                                                 Scores.lend("Scores"));
}

void AddSingleScoreAsk::OnExecutionStart() {
    // BoardKey and Score are both uint32_t, so swapping them would still compile. The answer comes
    // back as an array here too, in Result_Scores.
    NativeScoreAndTournamentFunctions::AddScore(AskID(), Label, Callback_OnAddOrSetScoreComplete, BoardKey, Score);
}

void SetSingleScoreAsk::OnExecutionStart() {
    NativeScoreAndTournamentFunctions::SetScore(AskID(), Label, Callback_OnAddOrSetScoreComplete, BoardKey, Score);
}

void GetScoresAsk::OnExecutionStart() {
    const auto done = completion<&GetScoresAsk::OnGetScoresComplete, "Callback_OnGetScoresComplete">;
    NativeScoreAndTournamentFunctions::GetScores(AskID(), Label, done, RequestCollection.lend("AskDataCollection"));
}

void JoinTournamentAsk::OnExecutionStart() {
    const auto done = completion<&JoinTournamentAsk::OnJoinTournamentComplete, "Callback_OnJoinTournament">;
    // Both ids are plain ints, so the compiler will not notice if their order changes.
    NativeScoreAndTournamentFunctions::JoinTournament(AskID(), Label, done, TournamentID, LeagueID);
}

void GetTournamentAsk::OnExecutionStart() {
    const auto done = completion<&GetTournamentAsk::OnGetTournamentComplete, "Callback_OnGetTournament">;
    NativeScoreAndTournamentFunctions::GetTournament(AskID(), Label, done, TournamentID);
}

void ListTournamentsAsk::OnExecutionStart() {
    NativeScoreAndTournamentFunctions::ListTournaments(AskID(), Label,
                                                       kListed<ListTournamentsAsk, "Callback_OnListTournaments">);
}

void ListFutureTournamentsAsk::OnExecutionStart() {
    // Amount goes to the library as the caller set it, and is 0 if the caller did not.
    NativeScoreAndTournamentFunctions::ListFutureTournaments(
        AskID(), Label, kListed<ListFutureTournamentsAsk, "Callback_OnListFutureTournaments">, Amount);
}

void GetPlayerTournamentsAsk::OnExecutionStart() {
    NativeScoreAndTournamentFunctions::GetPlayerTournaments(
        AskID(), Label, kListed<GetPlayerTournamentsAsk, "Callback_OnGetPlayerTournaments">);
}

}  // namespace corvane
