/*
 * Keeps the social network's session and the account id in the player's data in step. Requests
 * answer through callbacks: a login or a renewed session leads to `GetProfile`, and `GetID` stores
 * the id from its answer. At start-up, `CheckAutoLogin` treats a stored id as the sign of a linked
 * player, and both of its branches end by raising the initialization event.
 */
#include "shell/social/social_network_manager.h"

#include "services/accounts/social_network_service.h"
#include "services/services.h"
#include "shell/connectivity/internet_connection_manager.h"
#include "shell/crash_reports/crash_report_helper.h"
#include "state/debug.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr std::string_view kLoggingInKey = "Facebook_Login_Now";

struct StartUp {
    Event<> OnSDKInitialized;
    bool sdkInitializedEventRaised = false;
};

SocialNetworkService& network() { return service<SocialNetworkService>(); }

}  // namespace

bool SocialNetworkManager::IsLoggedIn() { return network().isLoggedIn(); }
bool SocialNetworkManager::IsInitialized() { return network().isInitialized(); }

// `activateApp` runs either way: at once when the SDK is already up, otherwise from the callback
// of `initialize`.
void SocialNetworkManager::InitSocialNetworkManager() {
    if (IsInitialized()) return SetInit();
    network().initialize(&SetInit);
}

void SocialNetworkManager::SetInit() { network().activateApp(); }

// All three conditions must hold to renew the session. A linked player who is offline therefore
// takes the logout branch. There the event is raised at once, while a renewal holds it back until
// `RefreshCallback`.
void SocialNetworkManager::CheckAutoLogin() {
    const bool isLinked = !GameData::Instance()->GetPlayerSocialNetworkID().empty();
    if (isLinked && InternetConnectionManager::isOnline() && IsLoggedIn())
        return network().refreshAccessToken(&RefreshCallback);
    Logout();
    RaiseInitializationEvent();
}

// The result is not read, since the login state after the attempt decides. The event is raised
// after a failure too, so that its listeners are not left waiting.
void SocialNetworkManager::RefreshCallback(const SocialResult& /*result*/) {
    if (IsLoggedIn()) GetProfile();
    RaiseInitializationEvent();
}

void SocialNetworkManager::Login() {
    if (!InternetConnectionManager::isOnline()) return;
    // `ReadAuthCallback` brings the volume back, whether the login succeeded, failed or was
    // cancelled.
    GameData::Instance()->FadeOutGlobalVolume();
    network().logIn({"public_profile", "email", "user_friends"}, &ReadAuthCallback);
    CrashReportHelper::SetKeyValue(kLoggingInKey, true);
}

void SocialNetworkManager::ReadAuthCallback(const SocialResult& result) {
    GameData::Instance()->FadeInGlobalVolume();
    const bool success = !result.cancelled && result.error.empty();
    if (success) {
        GetProfile();
        CrashReportHelper::Log("User logged to Facebook");
    } else {
        CrashReportHelper::Log(result.cancelled ? "User cancelled login to Facebook"
                                                : "User logging to Facebook error");
    }
    CrashReportHelper::SetKeyValue("Logged_To_Facebook", success);
    CrashReportHelper::SetKeyValue(kLoggingInKey, false);
}

void SocialNetworkManager::GetProfile() { network().get("/me?fields=id", &GetID); }

// A failed request or an answer without an id leaves the stored id as it was.
void SocialNetworkManager::GetID(const SocialResult& result) {
    if (!result.error.empty()) return;
    if (!result.values.contains("id")) return Debug::LogError("FaceBook: GetID error the answer has no id");
    GameData::Instance()->SetPlayerSocialNetworkID(result.values.at("id"));
}

void SocialNetworkManager::Logout() {
    if (!IsLoggedIn()) return;
    try {
        // The id is cleared only after `logOut` returns. If it throws, the profile keeps the id.
        network().logOut();
        GameData::Instance()->SetPlayerSocialNetworkID("");
    } catch (const std::exception& failure) {
        Debug::LogError(std::string("FaceBook: Logout error: ") + failure.what());
    }
}

Event<>& SocialNetworkManager::OnSDKInitialized() { return runState<StartUp>().OnSDKInitialized; }

void SocialNetworkManager::RaiseInitializationEvent() {
    // The flag is set before the event is raised, so a second call does nothing, even one made by
    // a listener during the first.
    if (!std::exchange(runState<StartUp>().sdkInitializedEventRaised, true)) OnSDKInitialized()();
}

}  // namespace corvane
