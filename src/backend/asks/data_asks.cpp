#include "backend/asks/data_asks.h"

#include "backend/asks/completion.h"

namespace corvane {

using namespace native;

void SendPackageBaseAsk::OnExecutionStart() {
    const auto done =
        complete<SendPackageBaseAsk, "Callback_OnSendPackageComplete", &SendPackageBaseAsk::Result_Succeded>;
    NativePlayerProfileFunctions::SendPackage(AskID(), Label, done, SerializedData);
}

void GetPackagesAsk::OnExecutionStart() {
    const auto done = complete<GetPackagesAsk, "Callback_OnGetPackagesComplete", &GetPackagesAsk::Result_Packages,
                               &GetPackagesAsk::Result_Succeded>;
    if (AccountIDs.empty()) {
        // Finishing in the usual way also takes the ask out of the pending table.
        done(AskID(), Label.c_str(), native::Handle::None, toBool(false));
    } else if (AccountIDs.size() == 1) {
        NativePlayerProfileFunctions::GetPackage(AskID(), Label, done, AccountIDs.front());
    } else {
        NativePlayerProfileFunctions::GetPackages(AskID(), Label, done, AccountIDs, countOf(AccountIDs));
    }
}

void GetConfigsAsk::OnExecutionStart() {
    const auto done = complete<GetConfigsAsk, "Callback_OnGetConfigsComplete", &GetConfigsAsk::Result_Configs,
                               &GetConfigsAsk::Result_Succeded>;
    NativeConfigsAndEventsFunctions::GetConfigs(AskID(), Label, done, Names, countOf(Names));
}

void GetEventsAsk::OnExecutionStart() {
    const auto done = complete<GetEventsAsk, "Callback_OnGetEventsComplete", &GetEventsAsk::Result_Events,
                               &GetEventsAsk::Result_Succeded>;
    NativeConfigsAndEventsFunctions::GetEvents(AskID(), Label, EndTime, done);
}

}  // namespace corvane
