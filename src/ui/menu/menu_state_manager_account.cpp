// What the menu does about the player's name and accounts, and about the backend's errors.

#include "backend/client/default_connection_service.h"
#include "backend/client/default_login_service.h"
#include "backend/game/kvel_manager.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/connectivity/check_internet_connection.h"
#include "shell/connectivity/internet_connection_manager.h"
#include "shell/localization/localizer.h"
#include "shell/social/social_network_manager.h"
#include "shell/support/error_popup.h"
#include "shell/transitions/transition_manager.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "ui/menu/menu_state_manager.h"
#include "ui/menu/options/player_panel_handler.h"
#include "ui/popups/popup_handler.h"

namespace corvane {
namespace {

constexpr float kDoubleTapSeconds = 1;
// In real seconds, between the retry button and the next attempt.
constexpr float kLoginRetryDelay = 0.1f;
constexpr int kShortestName = 3;
constexpr int kLongestName = 12;

/// None while there is no backend client.
Ref<DefaultConnectionService> backendConnection() {
    const Ref<KVELManager> backend = KVELManager::Instance();
    return backend ? backend->ConnectionService() : nullptr;
}

void reportSyncChoice(std::string_view choice) {
    AnalyticsManager::SendEvent("profile_syncpopup", AnalyticsEventBuilder().AddParam("choice", choice));
}

// Receives the stored profile as Base64 text. When it is empty, the backend has nothing to give,
// so the local progress is uploaded instead and the menu stays as it is. Otherwise the local
// progress is replaced.
void takeRemoteProfile(const std::string& stored) {
    GameData& hub = *GameData::Instance();
    if (stored.empty()) {
        MenuStateManager::UploadToRemoteProfileAction();
        KVELManager::Instance()->ChangeName(hub.getPlayerName());
        return;
    }
    hub.setPlayerDataFromBase64(stored);
    // Read after the data was replaced, so that the backend gets the name that came with the
    // profile.
    KVELManager::Instance()->ChangeName(hub.getPlayerName());
    // The profile's own choice: one that never chose a language goes on following the device's.
    Localizer::Instance()->loadStrings(hub.GetPlayerLanguage());
    // The menu was built from the old progress, so it is loaded again.
    TransitionManager::request("MainMenu");
}

}  // namespace

// Compares the login with that of the frame before and acts only on a change.
void MenuStateManager::watchSocialLogin() {
    // Unscaled, so that the lock on the button also runs out while the game's time stands still.
    // It stops counting once it is below zero.
    if (fbLoginLogoutDoubleTapPreventTime >= 0) fbLoginLogoutDoubleTapPreventTime -= Time::unscaledDelta();

    const bool isLoggedIn = SocialNetworkManager::IsLoggedIn();
    // A login counts only when its id has arrived, since the registration sends that id. Until
    // then `previousFBLoggedIn` stays unchanged, and the next frame looks again.
    const bool awaitsId = isLoggedIn && GameData::Instance()->GetPlayerSocialNetworkID().empty();
    if (isLoggedIn == previousFBLoggedIn || awaitsId) return;

    previousFBLoggedIn = isLoggedIn;
    if (const Ref<PlayerPanelHandler> options = findAny<PlayerPanelHandler>())
        options->UpdateLoginToFacebookButtonText();
    // The flag is taken as it is read, so one tap on the login button leads to one registration at
    // most.
    if (isLoggedIn && std::exchange(loginWithFBToKVEL, false)) BeginRegisteringWithFBAndKVEL();
}

void MenuStateManager::watchBackend() {
    const Ref<KVELManager> backend = KVELManager::Instance();
    // Reading the request also clears it, so the logout is made once and not in every frame.
    if (backend && std::exchange(backend->ShouldUserLogoutFromFacebook, false)) SocialNetworkManager::Logout();

    const Ref<DefaultConnectionService> connection = backendConnection();
    if (!connection) return;
    // Hooked up once, in the first frame that has a connection. The flag is set only after the
    // null check above, so a connection that appears late is still hooked.
    if (!std::exchange(checkinFromAnotherDeviceHandlingOn, true))
        connection->LoginFromAnotherDevice = {this, &MenuStateManager::CheckInFromAnotherDeviceDelegate};
    if (connection->KvelPlayerIsBanned && !std::exchange(kvelPlayerBanCheckHandled, true))
        KvelPlayerBanCheckPopup(*connection);
}

// Logs out when logged in, and otherwise starts a login that `watchSocialLogin` finishes. Offline,
// after the tutorial, the connection popup comes first, and its retry leads back here through
// `retryLogin`. Offline during the tutorial the second branch is taken, where `CheckKvelErrors`
// lets the call pass.
void MenuStateManager::ToggleFacebookLoginLogout() {
    if (!InternetConnectionManager::Instance()->isConnected() && GameData::Instance()->isTutorialCompleted()) {
        if (find<CheckInternetConnection>()->showPopup({this, &MenuStateManager::RetryCheckConnection})) return;
    } else if (!CheckKvelErrors()) {
        return;
    }
    // Comes after the checks, so a tap that ended in a popup does not lock the button. Of two taps
    // half a second apart, the second is dropped here.
    if (fbLoginLogoutDoubleTapPreventTime > 0) return;
    fbLoginLogoutDoubleTapPreventTime = kDoubleTapSeconds;

    if (SocialNetworkManager::IsLoggedIn()) return SocialNetworkManager::Logout();
    // Set before the call, so that it is in place however soon the login succeeds.
    loginWithFBToKVEL = true;
    SocialNetworkManager::Login();
}

void MenuStateManager::RetryCheckConnection() { start(retryLogin()); }

// Goes through the whole toggle again, connection check included, so a player who is still offline
// can be asked once more.
Routine MenuStateManager::retryLogin() {
    co_await realSeconds(kLoginRetryDelay);
    ToggleFacebookLoginLogout();
}

// Sends the first registration with the backend. A plain error ends in a logout, and a conflict
// asks the player which way to go. `logoutSemaphore` allows `UserLogout` to act once for this
// registration.
void MenuStateManager::BeginRegisteringWithFBAndKVEL() {
    logoutSemaphore = true;
    DefaultLoginService& login = *KVELManager::Instance()->LoginService();
    login.LoginErrorOccured = &MenuStateManager::LoginErrorOccured;
    login.ConflictOccured = {this, &MenuStateManager::ConflictOccured};
    login.LoginWithFacebook(LoginType::Initial, GameData::Instance()->GetPlayerSocialNetworkID());
}

void MenuStateManager::LoginErrorOccured() { SocialNetworkManager::Logout(); }

void MenuStateManager::ConflictOccured() {
    PopupScreen->ShowPopup({.headerText = Localizer::text("FACEBOOK"),
                            .popupText = Localizer::text("FACEBOOK_CONTINUE_PROGRESS"),
                            .popupTitle = "FACEBOOK_PROGRESS_POPUP",
                            .okButton = Localizer::text("YES"),
                            .backButton = Localizer::text("LOG_OUT"),
                            .ok = {this, &MenuStateManager::continueWithRemoteProfile},
                            .back = {this, &MenuStateManager::UserLogout}});
}

// Repeats the login, now in favour of the remote profile. The handlers are replaced before the
// request: success fetches that profile, and an error goes to `UserLogout`, not to the plain
// logout of the first attempt.
void MenuStateManager::continueWithRemoteProfile() {
    DefaultLoginService& login = *KVELManager::Instance()->LoginService();
    login.LoginSuccessfull = &MenuStateManager::DownloadRemoteProfileAction;
    login.LoginErrorOccured = {this, &MenuStateManager::UserLogout};
    login.LoginWithFacebook(LoginType::ContinueWithRemoteProfile, GameData::Instance()->GetPlayerSocialNetworkID());
    reportSyncChoice("yes");
}

// Reached from the popup's button and from a failed second login. Only the first call after a
// registration began does anything, so there is one logout and one report. A player who chose to
// continue and then met an error is reported with "yes" and then "logout".
void MenuStateManager::UserLogout() {
    if (!std::exchange(logoutSemaphore, false)) return;
    SocialNetworkManager::Logout();
    reportSyncChoice("logout");
}

void MenuStateManager::DownloadRemoteProfileAction() {
    KVELManager::Instance()->DownloadRemoteProfile(&takeRemoteProfile, {});
}

void MenuStateManager::UploadToRemoteProfileAction() {
    // No callbacks are given, so nothing here waits for the upload to end.
    KVELManager::Instance()->UploadProfileToRemote(GameData::Instance()->getPlayerDataAsBase64(), {}, {});
}

bool MenuStateManager::CheckKvelErrors() {
    const Ref<DefaultConnectionService> connection = backendConnection();
    if (!connection || connection->ServerErrorMessage.empty()) return true;
    // The message is left in place in these cases, so a later call can still show it.
    if (!GameData::Instance()->isTutorialCompleted() || PopupScreen->IsOpened()) return true;

    ErrorPopup error{.header = Localizer::text("INFO"),
                     .message = std::exchange(connection->ServerErrorMessage, {}),
                     .code = "2.510.0",
                     .popupTitle = "KVEL_MAITANANCE",
                     .okButton = Localizer::text("EXIT"),
                     .ok = &Utils::ForceQuit};
    // A maintenance message is shown in the backend's own words, with nothing but the exit. For
    // other errors a general text replaces it, and the main button tries to reconnect.
    if (!connection->ErrorIsMaitananceMessage) {
        error.message = toUpper(Localizer::text("SYS_NO_CONNECTION_MESSAGE"));
        error.code = "2.100.0";
        error.okButton = Localizer::text("SYS_NO_CONNECTION_RETRY");
        error.backButton = Localizer::text("EXIT");
        // The popup stays open: only the way out and the report close the matter.
        error.ok = [] { KVELManager::Instance()->StartReconnect(); };
    }
    showErrorPopup(*PopupScreen, std::move(error));
    return false;
}

// Called by the connection, as set up in `watchBackend`. It acts only in the menu's scene and
// takes the place of whatever popup is open, as the player must choose between reconnecting and
// leaving.
void MenuStateManager::CheckInFromAnotherDeviceDelegate() {
    if (Scenes::active() != "MainMenu") return;
    if (PopupScreen->IsOpened()) PopupScreen->ClosePopup();
    PopupScreen->ShowPopup(
        {.headerText = Localizer::text("OTHER_ACCOUNT_LOGIN"),
         .popupText = Localizer::text("OTHER_ACCOUNT_LOGIN_POPUP"),
         .popupTitle = "OTHER_ACCOUNT_LOGGEDIN",
         .okButton = Localizer::text("RECONNECT"),
         .backButton = Localizer::text("EXIT"),
         .ok = [] { KVELManager::Instance()->LoginService()->Restart(&MenuStateManager::AfterRestart); },
         .back = &Utils::ForceQuit});
}

// Requests the menu although it is the active scene, so that it starts afresh after the
// reconnection.
void MenuStateManager::AfterRestart() { TransitionManager::request("MainMenu"); }

void MenuStateManager::KvelPlayerBanCheckPopup(const DefaultConnectionService& connection) {
    if (PopupScreen->IsOpened()) return;
    showErrorPopup(*PopupScreen, {.header = Localizer::text("INFO"),
                                  .message = Localizer::text("PLAYER_BANNED"),
                                  .code = "2.403.90",
                                  .details = connection.KvelPlayerBannedReport,
                                  .popupTitle = "BAN_REPORT",
                                  .okButton = Localizer::text("OK"),
                                  .ok = {PopupScreen, &PopupHandler::ClosePopup}});
}

void MenuStateManager::ShowPopupChooseName() {
    InputField& field = *PopupScreen->mainInputField;
    field.characterLimit = kLongestName;
    // The input field belongs to the shared popup and outlives this opening. Without the removal,
    // each opening would add the handler once more.
    field.onEndEdit.removeOwnedBy(*this);
    field.onEndEdit.add(this, &MenuStateManager::tidyTypedName);

    // Keeps the popup open after a press, so that the player can draw several random names in a
    // row.
    PopupScreen->AutoCloseOnButtonClick = false;
    PopupScreen->ShowPopup({.headerText = Localizer::text("POPUP_NAME_CALL"),
                            .popupText = Localizer::text("POPUP_NAME_INSERT"),
                            .popupTitle = "ChangeNamePopup",
                            .okButton = Localizer::text("POPUP_NAME_ACCEPT"),
                            .backButton = Localizer::text("POPUP_NAME_RANDOMIZE"),
                            .inputPlaceholder = GameData::Instance()->getPlayerName(),
                            .addInputField = true,
                            .ok = {PopupScreen, &PopupHandler::setNewPlayerName},
                            .back = {PopupScreen, &PopupHandler::generateRandomName}});
    // The two buttons no longer close the popup by themselves, so this one offers a way out.
    PopupScreen->CloseButton->setActive(true);
}

// Trims what was typed and puts it back into the field. " Anna " becomes "Anna", while " Al "
// leaves two characters, below the shortest allowed, and is replaced by the placeholder, which was
// filled with the player's present name.
void MenuStateManager::tidyTypedName(const std::string& typed) {
    const std::string name = trim(typed);
    PopupScreen->mainInputField->setText(
        length(name) >= kShortestName ? name : PopupScreen->mainInputFieldPlaceholder->text());
}

}  // namespace corvane
