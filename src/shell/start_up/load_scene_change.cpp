/*
 * Polls the conditions for leaving the loading screen on each update instead of waiting for
 * events, so a condition that is lost again simply holds the gate longer. Backend errors are
 * looked at first and can put the gate on hold until the player retries. Once the device
 * qualifies, the social accounts are started a single time, and consent is settled after the
 * backend and the remote configuration are ready. Interstitials are switched off by the first hold
 * and get their remembered state back on the way out.
 */
#include "shell/start_up/load_scene_change.h"

#include "backend/client/social_sdk.h"
#include "backend/game/kvel_manager.h"
#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "rewards/trophies/trophies_manager.h"
#include "services/device/device_service.h"
#include "services/services.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/connectivity/internet_connection_manager.h"
#include "shell/consent/popup_handler_gdpr.h"
#include "shell/device/device_memory_verification.h"
#include "shell/localization/localizer.h"
#include "shell/remote_config/remote_config_manager.h"
#include "shell/social/social_manager.h"
#include "shell/support/error_popup.h"
#include "shop/ads/advertisement_manager.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "state/wait_utils.h"
#include "ui/popups/popup_handler.h"

namespace corvane {
namespace {

constexpr int kRequiredMegabytes = 1600;

// The sync setting has three states. Unset means that it is not known yet, so the gate waits; off
// lets the gate pass without a backend; on also needs an initialized manager and a current server
// time.
bool isBackendReady() {
    const Ref<KVELManager> backend = KVELManager::Instance();
    if (!backend || !backend->IsProfileSyncFeaturesEnabled()) return false;
    const bool isSyncOn = *backend->IsProfileSyncFeaturesEnabled();
    return !isSyncOn || (KVELManager::IsInitialized() && backend->IsCurrentServerTimeActual());
}

bool hasEnoughMemory() {
    DeviceMemoryVerification& memory = *DeviceMemoryVerification::Instance();
    // The limit is read again at each check, so a value from the remote configuration takes over
    // from the 1600 used until then.
    memory.CheckMemoryRequirementsForUserDevice(
        RemoteConfigManager::GetResourceAttribute("Requirements", "Memory", kRequiredMegabytes));
    return memory.IsRequirementsMet();
}

/// Empty when the client's state does not explain the error.
std::string errorNumberOf(const SocialSDK& client) {
    // A critical error goes before the connection state: a banned player gets "403.90", which the
    // popup shows as "2.403.90", even if the connection is down as well. Critical errors other
    // than these three fall through to the connection test.
    const EErrorType error = client.HasCriticalError() ? client.CurrentCriticalError() : EErrorType::None;
    if (error == EErrorType::VersionTooOld) return "403.110";
    if (error == EErrorType::PlayerBanned) return "403.90";
    if (error == EErrorType::Maintenance) return "503.0";
    return client.ConnectionState() < EConnectionState::Connected ? "100.0" : "";
}

// For errors that the player cannot retry: the ok button quits the game.
ErrorPopup fatalError(std::string message, std::string code) {
    return {.header = Localizer::text("INFO"),
            .message = std::move(message),
            .code = std::move(code),
            .okButton = Localizer::text("EXIT"),
            .ok = &Utils::ForceQuit};
}

}  // namespace

void LoadSceneChange::describe(Type<LoadSceneChange>& type) {
    DESCRIBE_FIELDS(type, popupHandler, popupHandlerGDPR, adsManager);
    DESCRIBE_STATE(type, holdOnLoading);
    DESCRIBE_METHODS(type, ShowLowMemoryPopup);
}

void LoadSceneChange::onCreate() {
    service<DeviceService>().keepScreenAwake();
    start(connectionCheckDelay());
    interstitialStateToSetAfterLoad = AdvertisementManager::InterstitialSystemActive();
}

// Gives the forced check 200 ms to answer. Until then `isOnline` stays false, whatever the
// connection manager reports.
Routine LoadSceneChange::connectionCheckDelay() {
    InternetConnectionManager::Instance()->forceCheckConnection(0);
    co_await WaitUtils::Realtime::WaitFor200Ms;
    connectionCheckDelayComplete = true;
}

bool LoadSceneChange::isOnline() const {
    return InternetConnectionManager::Instance()->isConnected() && connectionCheckDelayComplete;
}

bool LoadSceneChange::checkRemoteConfigReady() { return RemoteConfigManager::isInitializedAndDownloadedResources(); }

void LoadSceneChange::onUpdate() {
    // Comes first, so that an error found in this frame sets the hold before the next line tests
    // it. The memory check stands last there and runs only while online and not on hold.
    if (!holdOnLoading) CheckKVELErrors();
    if (!isOnline() || holdOnLoading || !hasEnoughMemory()) return;

    // The backend starts only once the social accounts have.
    if (!std::exchange(socialManagerInitCalled, true)) SocialManager::Instance()->Init();
    // The test for an active popup keeps consent from being asked for again on each frame while
    // the player is still reading.
    if (isBackendReady() && checkRemoteConfigReady() && !popupHandlerGDPR->object().isActiveSelf()) settleConsent();
}

// The gate is left only through the first branch. When the popup is switched off remotely, the
// last branch stores both consents and marks the popup as shown, and a later update then leaves.
void LoadSceneChange::settleConsent() {
    GameData& hub = *GameData::Instance();
    if (hub.GetGDPRPopupWasShown()) {
        leaveLoadingScreen();
    } else if (RemoteConfigManager::GetPlatformSpecificResourceAttribute("GDPR_Popup", "Enabled", true)) {
        showGDPRPopup();
    } else {
        hub.SetGDPRPersonalizedAds(true);
        hub.SetGDPRAnalyticsAndSupport(true);
        hub.SetGetGDPRPopupWasShown(true);
    }
}

void LoadSceneChange::showGDPRPopup() { popupHandlerGDPR->ShowPopup(); }

void LoadSceneChange::leaveLoadingScreen() {
    adsManager->setActive(true);
    Utils::initializeSystemTime(false);
    AnalyticsManager::SendEvent("general_sessionStart");
    // Undoes the switch-off of a hold. Without a hold this is the state noted in `onCreate`.
    AdvertisementManager::InterstitialSystemActive() = interstitialStateToSetAfterLoad;
    Scenes::loadInBackground(std::string(GameData::Instance()->getStartingSceneName()));
    TrophiesManager::UpdateTrophiesSuccessfulPlayersAmounts();
    // Ends the updates, so that the scene load and the session event are not started again while
    // the load runs in the background.
    setEnabled(false);
}

void LoadSceneChange::CheckKVELErrors() {
    const Ref<KVELManager> backend = KVELManager::Instance();
    if (!backend) return;
    const Ref<DefaultConnectionService> connection = backend->ConnectionService();
    if (!connection) {
        // An unset value also differs from false, so the time counts while the setting is unknown
        // or on. Only a known off stops it.
        if (backend->IsProfileSyncFeaturesEnabled() != false) countBackendSilence();
        return;
    }
    // Also before the tutorial: a new player would otherwise wait here for good, without a word and without a retry,
    // even once the server is back.
    const bool hasError = !connection->ServerErrorMessage.empty() || connection->ErrorIsMaitananceMessage;
    if (hasError && !popupHandler->IsOpened()) holdForBackendError(*connection);
}

// Adds up frame times and shows the error once they pass 40 seconds. An open popup delays it, and
// the reset starts a new count for the next one. The gate is not put on hold here, so it can still
// pass if the backend answers.
void LoadSceneChange::countBackendSilence() {
    kvelResponseTime += Time::delta();
    if (kvelResponseTime <= kvelResponseTimeOut || popupHandler->IsOpened()) return;
    kvelResponseTime = 0;
    showErrorPopup(*popupHandler, fatalError(toUpper(Localizer::text("SYS_NO_CONNECTION_MESSAGE")), "2.100.0"));
}

void LoadSceneChange::holdForBackendError(DefaultConnectionService& connection) {
    holdOnLoading = true;
    // Only the first hold saves the state. If interstitials were on, it saves true and sets false;
    // a second hold would read that false and lose the true.
    if (!std::exchange(interstitialStateSet, true))
        interstitialStateToSetAfterLoad = std::exchange(AdvertisementManager::InterstitialSystemActive(), false);

    // Taken out of the connection, so that the same text does not count as a new error after a
    // retry.
    const std::string message = std::exchange(connection.ServerErrorMessage, {});
    ErrorPopup error;
    // Maintenance offers only the exit, while other errors offer a retry.
    if (connection.ErrorIsMaitananceMessage) {
        error = fatalError(message.empty() ? Localizer::text("REMOTE_MAINTENANCE") : message, "2.510.0");
    } else {
        // "100.0" becomes the code "2.100.0". With no number the code is left out of the message.
        const std::string number = errorNumberOf(*connection.GetSDKInstance());
        error = {.header = Localizer::text("INFO"),
                 .message = message,
                 .code = "2." + number,
                 .showsCode = !number.empty(),
                 .okButton = Localizer::text("SYS_NO_CONNECTION_RETRY"),
                 .ok = {this, &LoadSceneChange::retryBackend}};
    }
    error.popupTitle = "KVEL_MAITANANCE";
    showErrorPopup(*popupHandler, std::move(error));
}

// Releasing the hold lets `onUpdate` look for backend errors and try the gate again.
void LoadSceneChange::retryBackend() {
    holdOnLoading = false;
    KVELManager::Instance()->StartReconnect();
}

// The gate itself only waits when memory is short, so this popup is what tells the player why. Its
// one button closes the application.
void LoadSceneChange::ShowLowMemoryPopup() {
    popupHandler->ShowPopup(
        {.headerText = toUpper(Localizer::text("DEVICE_CONFIGURATION_TITLE")),
         .popupText = toUpper(Localizer::text("DEVICE_CONFIGURATION_MESSAGE")),
         .popupTitle = "DeviceConfiguractionPopup",
         .okButton = toUpper(Localizer::text("DEVICE_CONFIGURATION_POPUP_QUIT")),
         .onlyOkButton = true,
         .ok = {DeviceMemoryVerification::Instance(), &DeviceMemoryVerification::CloseApplication}});
}

}  // namespace corvane
