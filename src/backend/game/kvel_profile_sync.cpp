// The backend manager: the profile's upload and download.

#include "backend/asks/data_asks.h"
#include "backend/client/social_sdk.h"
#include "backend/game/kvel_manager.h"
#include "backend/native/native_utils.h"
#include "engine/data/settings.h"
#include "shell/transitions/transition_manager.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

constexpr int64_t minTimeBetweenProfileSend = 60'000;

/// The account whose stored profile this install has not seen yet, and so must not overwrite. It is kept in the
/// settings store because the next launch checks in to the same account.
constexpr auto kHeldAccountKey = "KVEL.syncHeldForAccount";

bool isSyncHeldFor(int accountId) { return settings().getInt(kHeldAccountKey, -1) == accountId; }

void releaseSyncOf(int accountId) {
    if (isSyncHeldFor(accountId)) settings().remove(kHeldAccountKey);
}

}  // namespace

// This runs ahead of the login service's own handler, so the profile still names the account from before.
void KVELManager::holdSyncIfAccountChanged() {
    const int accountId = SocialSDK::Instance()->AccountID();
    const bool followedLink = GetAccountId() > 0 && GetAccountId() != accountId && IsFacebookPresent(GetFacebookID());
    if (!followedLink && !loginService->IsCheckingInToRemoteProfile()) return;

    settings().setInt(kHeldAccountKey, accountId);
    settings().flush();
}

void KVELManager::UploadProfileToRemote(const std::string& profileData, Callback<> success, Callback<> fail) {
    if (!isSyncOn()) return fail();

    const auto finished = [=, accountId = SocialSDK::Instance()->AccountID()](SendPackageStringAsk& ask) {
        if (!ask.Result_Succeded) return fail();
        releaseSyncOf(accountId);
        success();
    };
    SocialSDK::RunAsk<SendPackageStringAsk>([&](SendPackageStringAsk& ask) { ask.SetPackageContents(profileData); },
                                            {this, finished});
}

void KVELManager::DownloadRemoteProfile(Callback<const std::string&> profileDownloadSucces, Callback<> failAction) {
    if (!isSyncOn()) return failAction();

    SocialSDK::RunAsk<GetPackagesAsk>(
        [](GetPackagesAsk& ask) { ask.AccountIDs = {SocialSDK::Instance()->AccountID()}; },
        {this, [=, this](GetPackagesAsk& ask) { onProfileDownloaded(ask, profileDownloadSucces, failAction); }});
}

void KVELManager::onProfileDownloaded(GetPackagesAsk& ask, const Callback<const std::string&>& success,
                                      const Callback<>& fail) {
    if (!ask.Result_Succeded) return fail();

    const int accountId = SocialSDK::Instance()->AccountID();
    for (const SCPackageData& package : ask.Result_Packages) {
        if (std::cmp_not_equal(package.AccountId(), accountId)) continue;

        // If nobody is left to take the profile, the local one is still the wrong one to upload.
        const std::string profile = native::Utils::NotNullString(package.Package());
        if (success || profile.empty()) releaseSyncOf(accountId);
        success(profile);
        if (const Ref<TransitionManager> transitions = TransitionManager::Instance())
            transitions->ActionsToPerformAfterNextSceneLoad.add(&Utils::repeatAutoRestore);
        return;
    }
    fail();
}

void KVELManager::SyncProfile() {
    if (!isSyncOn() || !IsFacebookPresent(GetFacebookID()) || isSyncHeldFor(SocialSDK::Instance()->AccountID())) return;

    const int64_t now = WallClock::nowMilliseconds();
    if (lastProfileSentDateTime && now - *lastProfileSentDateTime <= minTimeBetweenProfileSend) return;

    const Callback<> refresh{this, &KVELManager::UpdateDebugInfo};
    UploadProfileToRemote(GameData::Instance()->getPlayerDataAsBase64(), refresh, refresh);
    lastProfileSentDateTime = now;
}

}  // namespace corvane
