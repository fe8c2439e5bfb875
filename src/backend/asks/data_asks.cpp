/*
 * Hands the package, config and event asks to the library, each with its id and a callback that
 * finishes it. `GetPackagesAsk` picks its call by the number of account ids; the others have one
 * call each.
 */
#include "backend/asks/data_asks.h"

#include "backend/asks/completion.h"

namespace corvane {

using namespace native;

void SendPackageBaseAsk::OnExecutionStart() {
    const auto done = completion<&SendPackageBaseAsk::OnSendPackageCompleteComplete, "Callback_OnSendPackageComplete">;
    NativePlayerProfileFunctions::SendPackage(AskID(), Label, done, SerializedData);
}

void GetPackagesAsk::OnExecutionStart() {
    const auto done = completion<&GetPackagesAsk::OnGetPackagesComplete, "Callback_OnGetPackagesComplete">;
    if (AccountIDs.empty()) {
        // Runs the step directly with no packages and a false flag, so the ask is finished before
        // this method returns.
        OnGetPackagesComplete(Label, {}, false);
    } else if (AccountIDs.size() == 1) {
        // Both calls share one callback, so the answer is an array even for one id. Three ids take
        // the other branch, with a count of 3.
        NativePlayerProfileFunctions::GetPackage(AskID(), Label, done, AccountIDs.front());
    } else {
        NativePlayerProfileFunctions::GetPackages(AskID(), Label, done, AccountIDs, countOf(AccountIDs));
    }
}

void GetConfigsAsk::OnExecutionStart() {
    const auto done = completion<&GetConfigsAsk::OnGetConfigsComplete, "Callback_OnGetConfigsComplete">;
    NativeConfigsAndEventsFunctions::GetConfigs(AskID(), Label, done, Names, countOf(Names));
}

void GetEventsAsk::OnExecutionStart() {
    const auto done = completion<&GetEventsAsk::OnGetEventsComplete, "Callback_OnGetEventsComplete">;
    NativeConfigsAndEventsFunctions::GetEvents(AskID(), Label, EndTime, done);
}

}  // namespace corvane
