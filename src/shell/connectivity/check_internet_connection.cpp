/*
 * Watches the connection each frame and, when the game is found offline, puts up a native or
 * in-game popup whose retry reconnects the backend. The background watch and outside callers share
 * showPopup, which builds the retry action, picks the kind of popup and then reports the outage.
 * One flag links the two ends: seeing a connection arms it and reporting disarms it, so an outage
 * is reported once.
 */
#include "shell/connectivity/check_internet_connection.h"

#include "backend/client/social_sdk.h"
#include "backend/game/kvel_manager.h"
#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/connectivity/internet_connection_manager.h"
#include "shell/localization/localizer.h"
#include "shell/remote_config/remote_config_manager.h"
#include "shell/support/error_popup.h"
#include "state/utils.h"
#include "ui/popups/popup_handler.h"

namespace corvane {
namespace {

EErrorType criticalError() {
    const Ref<KVELManager> backend = KVELManager::Instance();
    if (!backend || !backend->ConnectionService()) return EErrorType::None;
    const Ref<SocialSDK> client = backend->ConnectionService()->GetSDKInstance();
    return client->HasCriticalError() ? client->CurrentCriticalError() : EErrorType::None;
}

}  // namespace

void CheckInternetConnection::describe(Type<CheckInternetConnection>& type) {
    DESCRIBE_FIELDS(type, noConnectionPopup, checkConnectionInTheBackground, showNoConnectionPopup);
}

void CheckInternetConnection::onStart() {
    _showNativePopup = RemoteConfigManager::GetResourceAttribute("InternetConnectionPopup", "ShowNativePopup", false);
}

void CheckInternetConnection::onUpdate() {
    const InternetConnectionManager& connection = *InternetConnectionManager::Instance();
    const bool isInMaintenance = KVELManager::Instance() && KVELManager::Instance()->IsKvelInMaintenanceMode;
    // isConnected is also false before the first check, hence the test on wasConnectionChecked;
    // without it the popup could come up at startup. Maintenance holds the popup back too.
    if (connection.isConnected()) {
        _needToSendConnectionOffEvent = true;
    } else if (checkConnectionInTheBackground && connection.wasConnectionChecked() && !isInMaintenance) {
        showPopup();
    }
}

bool CheckInternetConnection::showPopup(Callback<> retryDelegate) {
    if (!showNoConnectionPopup) return false;
    if (noConnectionPopup->IsOpened()) return true;

    // The retry comes first, so any reconnect has been started when the caller's delegate runs.
    const Callback<> retryAction(this, [this, retryDelegate] {
        retry();
        retryDelegate();
    });
    if (_showNativePopup) {
        Utils::showNativePopup(Localizer::text("SYS_NO_CONNECTION_TITLE"), Localizer::text("SYS_NO_CONNECTION_MESSAGE"),
                               Localizer::text("SYS_NO_CONNECTION_RETRY"), retryAction, retryAction);
    } else if (!showInGamePopup(retryAction)) {
        return false;
    }
    reportOutage();
    return true;
}

bool CheckInternetConnection::showInGamePopup(Callback<> retryAction) {
    const EErrorType error = criticalError();
    // Leaving here makes showPopup return false before it reports, so a banned player causes no
    // outage event.
    if (error == EErrorType::PlayerBanned) return false;
    showErrorPopup(*noConnectionPopup, {.header = toUpper(Localizer::text("SYS_NO_CONNECTION_TITLE")),
                                        .message = toUpper(Localizer::text("SYS_NO_CONNECTION_MESSAGE")),
                                        .code = error == EErrorType::VersionTooOld ? "2.403.110" : "0.100.0",
                                        .popupTitle = "InternetConnectionCheckPopup",
                                        .okButton = toUpper(Localizer::text("SYS_NO_CONNECTION_RETRY")),
                                        .ok = std::move(retryAction)});
    return true;
}

void CheckInternetConnection::retry() {
    if (const Ref<KVELManager> backend = KVELManager::Instance(); backend && KVELManager::IsInitialized()) {
        backend->ConnectionService()->ServerErrorMessage.clear();
        backend->StartReconnect();
    }
    // Closing does not depend on a backend. If the game is still offline, the background watch can
    // open the popup again on a later frame.
    if (noConnectionPopup->IsOpened()) noConnectionPopup->ClosePopup();
}

void CheckInternetConnection::reportOutage() {
    // Two popups in one outage send one event: the first exchange yields true and the second
    // false, until onUpdate sees a connection.
    if (!std::exchange(_needToSendConnectionOffEvent, false)) return;
    AnalyticsManager::UpdateUserProperties();
    AnalyticsManager::SendEvent("internet_connectionOff");
}

}  // namespace corvane
