/*
 * Starts the account asks by handing the library the ask's id, its inputs and a callback.
 * `completion` builds that callback from the class's own finishing step; when it is called, it
 * takes the ask out of the pending table by id and passes the results to the step. The callback's
 * name is used for the log line when no ask is found.
 */
#include "backend/asks/account_asks.h"

#include "backend/asks/completion.h"

namespace corvane {

using namespace native;

// The library finishes a link through exactly one of its three handlers.
void AddNetworkAsk::OnExecutionStart() {
    const auto done = completion<&AddNetworkAsk::OnAddNetworkComplete, "Callback_OnAddNetworkComplete">;
    const auto duplicate =
        completion<&AddNetworkAsk::OnAddNetworkFailedDuplicate, "Callback_OnAddNetworkFailedDuplicate">;
    // Whichever handler runs removes the ask from the table, so a second call would log an error
    // and leave the results alone.
    const auto conflict = completion<&AddNetworkAsk::OnAddNetworkFailedConflict, "Callback_OnAddNetworkFailedConflict">;
    NativeCheckInFunctions::AddNetwork(AskID(), NetworkType, NetworkID, ForceAdd, ForceReplace, done, duplicate,
                                       conflict);
}

void RemoveNetworkAsk::OnExecutionStart() {
    const auto done = completion<&RemoveNetworkAsk::OnRemoveNetworkComplete, "Callback_OnRemoveNetworkComplete">;
    NativeCheckInFunctions::RemoveNetwork(AskID(), NetworkType, NetworkID, done);
}

void SetNameAsk::OnExecutionStart() {
    const auto done = completion<&SetNameAsk::OnSetNameComplete, "Callback_OnSetNameComplete">;
    // No label is sent here; `Result_Label` takes what the callback brings, or stays empty when it
    // brings none.
    NativePlayerProfileFunctions::SetUserName(AskID(), NewName, done);
}

void SetStateAsk::OnExecutionStart() {
    const auto done = completion<&SetStateAsk::OnSetStateComplete, "Callback_OnSetStateComplete">;
    NativeCheckInFunctions::SetState(AskID(), Label, done, NewState);
}

void SetCustomDataBaseAsk::OnExecutionStart() {
    const auto done =
        completion<&SetCustomDataBaseAsk::OnSetCustomDataCompleteComplete, "Callback_OnSetCustomDataComplete">;
    // `SerializedData` must have been filled by a derived class's setter; otherwise an empty text
    // is sent.
    NativePlayerProfileFunctions::SetCustomData(AskID(), SerializedData, done);
}

void GetPlayerDataAsk::OnExecutionStart() {
    const auto done = completion<&GetPlayerDataAsk::OnGetPlayerDataComplete, "Callback_OnGetPlayerDataComplete">;
    NativePlayerProfileFunctions::GetPlayerData(AskID(), Label, done, AccountIDs, countOf(AccountIDs),
                                                Networks.lend("NetworkDataArray"));
}

void ProfanityCheckAsk::OnExecutionStart() {
    const auto done = completion<&ProfanityCheckAsk::OnProfanityCheckComplete, "Callback_OnProfanityCheckComplete">;
    // The language goes on as an optional, so none stays distinct from an empty code.
    NativeCoreFunctions::ProfanityCheck(AskID(), Label, done, StringToCheck, LanguageCode);
}

void EchoAsk::OnExecutionStart() {
    const auto done = completion<&EchoAsk::OnEchoComplete, "Callback_OnEchoComplete">;
    NativeCoreFunctions::Echo(AskID(), Label, done, Message);
}

}  // namespace corvane
