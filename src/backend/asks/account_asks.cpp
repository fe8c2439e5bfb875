#include "backend/asks/account_asks.h"

#include "backend/asks/completion.h"

namespace corvane {

using namespace native;

namespace {

using Outcome = AddNetworkAsk::CalledDelegateType;

void Callback_OnAddNetworkComplete(uint32_t askId, Text label, Bool succeeded) {
    finishAsk<AddNetworkAsk>(__func__, askId, label, [&](AddNetworkAsk& ask) {
        ask.Result_CalledDelegateType = Outcome::Complete;
        ask.Result_Succeded = isTrue(succeeded);
    });
}

void Callback_OnAddNetworkFailedDuplicate(uint32_t askId, Text label, uint8_t networkType, Bool succeeded) {
    finishAsk<AddNetworkAsk>(__func__, askId, label, [&](AddNetworkAsk& ask) {
        ask.Result_CalledDelegateType = Outcome::FailedDuplicate;
        ask.Result_DuplicateNetworkType = networkType;
        ask.Result_Succeded = isTrue(succeeded);
    });
}

void Callback_OnAddNetworkFailedConflict(uint32_t askId, Text label, native::Handle holder, Bool succeeded) {
    SCPlayerData player(holder);
    finishAsk<AddNetworkAsk>(__func__, askId, label, [&](AddNetworkAsk& ask) {
        ask.Result_CalledDelegateType = Outcome::FailedConflict;
        ask.Result_ConflictedPlayer = std::move(player);
        ask.Result_Succeded = isTrue(succeeded);
    });
}

}  // namespace

void AddNetworkAsk::OnExecutionStart() {
    NativeCheckInFunctions::AddNetwork(AskID(), NetworkType, NetworkID, ForceAdd, ForceReplace,
                                       Callback_OnAddNetworkComplete, Callback_OnAddNetworkFailedDuplicate,
                                       Callback_OnAddNetworkFailedConflict);
}

void RemoveNetworkAsk::OnExecutionStart() {
    const auto done =
        complete<RemoveNetworkAsk, "Callback_OnRemoveNetworkComplete", &RemoveNetworkAsk::Result_Succeded>;
    NativeCheckInFunctions::RemoveNetwork(AskID(), NetworkType, NetworkID, done);
}

void SetNameAsk::OnExecutionStart() {
    const auto done = complete<SetNameAsk, "Callback_OnSetNameComplete", &SetNameAsk::Result_Succeded>;
    NativePlayerProfileFunctions::SetUserName(AskID(), NewName, done);
}

void SetStateAsk::OnExecutionStart() {
    const auto done = complete<SetStateAsk, "Callback_OnSetStateComplete", &SetStateAsk::Result_Succeded>;
    NativeCheckInFunctions::SetState(AskID(), Label, done, NewState);
}

void SetCustomDataBaseAsk::OnExecutionStart() {
    const auto done =
        complete<SetCustomDataBaseAsk, "Callback_OnSetCustomDataComplete", &SetCustomDataBaseAsk::Result_Succeded>;
    NativePlayerProfileFunctions::SetCustomData(AskID(), SerializedData, done);
}

void GetPlayerDataAsk::OnExecutionStart() {
    const auto done = complete<GetPlayerDataAsk, "Callback_OnGetPlayerDataComplete", &GetPlayerDataAsk::Result_Players,
                               &GetPlayerDataAsk::Result_Succeded>;
    NativePlayerProfileFunctions::GetPlayerData(AskID(), Label, done, AccountIDs, countOf(AccountIDs), Networks);
}

void ProfanityCheckAsk::OnExecutionStart() {
    const auto done = complete<ProfanityCheckAsk, "Callback_OnProfanityCheckComplete",
                               &ProfanityCheckAsk::Result_ProfanityCheckResult,
                               &ProfanityCheckAsk::Result_CensoredString, &ProfanityCheckAsk::Result_Succeded>;
    NativeCoreFunctions::ProfanityCheck(AskID(), Label, done, StringToCheck, LanguageCode);
}

void EchoAsk::OnExecutionStart() {
    const auto done = complete<EchoAsk, "Callback_OnEchoComplete", &EchoAsk::Result_Message, &EchoAsk::Result_Status>;
    NativeCoreFunctions::Echo(AskID(), Label, done, Message);
}

}  // namespace corvane
