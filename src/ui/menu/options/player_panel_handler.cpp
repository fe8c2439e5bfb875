/*
 * Runs the options panel: each opening refreshes the login button and its hint from the current
 * login and sync state, and the button handlers pass the player's choices on to the shared
 * managers. The blood setting goes through GameData and is saved at once. The language popup takes
 * over the Android back button while it is open, so its show and hide methods belong together.
 */
#include "ui/menu/options/player_panel_handler.h"

#include "backend/game/kvel_manager.h"
#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/connectivity/internet_connection_manager.h"
#include "shell/consent/popup_handler_gdpr.h"
#include "shell/localization/language_select_popup_handler.h"
#include "shell/localization/localizer.h"
#include "shell/social/social_network_manager.h"
#include "shell/support/error_popup.h"
#include "shop/store/shop_purchaser.h"
#include "state/game_data.h"
#include "ui/menu/top_bar/top_bar_handler.h"
#include "ui/popups/android_back_button_manager.h"
#include "ui/popups/popup_handler.h"

namespace corvane {

bool isProfileSyncOn() {
    const Ref<KVELManager> backend = KVELManager::Instance();
    // No backend, or one that has not answered yet, counts as no sync, so the login button and
    // hint stay hidden until there is a clear yes.
    return backend && backend->IsProfileSyncFeaturesEnabled().value_or(false);
}

void PlayerPanelHandler::describe(Type<PlayerPanelHandler>& type) {
    DESCRIBE_FIELDS(type, facebookHint, facebookHintText, creditsPanel, RestoreButton, LoginToFacebookButton,
                    LoginToFacebookButtonText, BloodSlider, LanguageSelectPopupHandlerRef, noConnectionPopup,
                    RestoreButtonShopPurchaser, GDPRPopup);
    DESCRIBE_METHODS(type, ToggleBloodSetting, BloodSettingValueChanged, ShowLanguagesPopup, HideLanguagesPopup,
                     creditsPressed, termsOfServicePressed, RestorePressed);
}

void PlayerPanelHandler::onStart() {
    UpdateLoginToFacebookButtonText();
    // Brings the slider in line with the stored setting. This goes through the same path as a
    // change by the player, so it also writes the value back and saves.
    ToggleBloodSetting(GameData::Instance()->GetPlayerBloodVisible());
}

void PlayerPanelHandler::onEnable() {
    AnalyticsManager::SendEvent("menu_enterOptions");
    UpdateLoginToFacebookButtonText();
    UpdateFacebookHint(true);
    UpdateFacebookButton();
    GameData& hub = *GameData::Instance();
    // The visit is recorded only from the level at which the top bar may show its login hint. A
    // visit at index 3 leaves that hint still to come, while one at index 4 or later ends it.
    if (hub.getHighestCompletedLevel() >= TopBarHandler::kLoginHintFromLevel) hub.SetOptionsPanelVisited();
}

void PlayerPanelHandler::UpdateLoginToFacebookButtonText() {
    LoginToFacebookButtonText->setText(
        Localizer::text(SocialNetworkManager::IsLoggedIn() ? "LOGOUT_FROM_FACEBOOK" : "LOGIN_TO_FACEBOOK"));
}

void PlayerPanelHandler::UpdateFacebookHint(bool allowShow) {
    facebookHintText->setText(Localizer::text("LOGIN_TO_FACEBOOK_HINT_2"));
    // The text is set even when the hint stays hidden. Showing it takes the caller's consent, a
    // player who is not logged in and a backend that syncs.
    facebookHint->object().setActive(allowShow && !SocialNetworkManager::IsLoggedIn() && isProfileSyncOn());
}

void PlayerPanelHandler::UpdateFacebookButton() { LoginToFacebookButton->object().setActive(isProfileSyncOn()); }

void PlayerPanelHandler::ToggleBloodSetting(bool setting) {
    // The slider is set silently and its handler called directly, so that applying and saving the
    // setting does not depend on a slider event.
    BloodSlider->setValueSilently(setting ? 1 : 0);
    BloodSettingValueChanged(BloodSlider->value());
}

void PlayerPanelHandler::BloodSettingValueChanged(float value) {
    // Any position above 0 counts as on: 0.3 shows blood just as 1 does.
    GameData::Instance()->SetPlayerBloodVisible(value > 0);
    GameData::Instance()->savePlayerData();
}

void PlayerPanelHandler::ShowLanguagesPopup() {
    // The list is built before the popup is activated, so it is filled when the player first sees
    // it.
    LanguageSelectPopupHandlerRef->GenerateLanguages();
    LanguageSelectPopupHandlerRef->object().setActive(true);
    AndroidBackButtonManager::Instance()->SetAndroidBackButton({this, &PlayerPanelHandler::HideLanguagesPopup});
}

void PlayerPanelHandler::HideLanguagesPopup() {
    LanguageSelectPopupHandlerRef->object().setActive(false);
    // Gives up the back button taken in ShowLanguagesPopup, which would otherwise go on calling
    // this method after the popup has closed.
    AndroidBackButtonManager::Instance()->SetAndroidBackButton(nullptr);
}

// Activation is all it takes, as the panel puts itself on the window stack in its onEnable.
void PlayerPanelHandler::creditsPressed() { creditsPanel->setActive(true); }

void PlayerPanelHandler::termsOfServicePressed() { GDPRPopup->ShowPopupDetails(); }

void PlayerPanelHandler::RestorePressed() {
    // The store gives back by itself what it owns and the game lacks, as soon as it is ready.
    if (InternetConnectionManager::Instance()->isConnected()) return RestoreButtonShopPurchaser->RestorePurchases();
    // Reached only without a connection, when no restore is attempted. The OK button closes this
    // same popup.
    showErrorPopup(*noConnectionPopup, {.header = toUpper(Localizer::text("SYS_NO_CONNECTION_TITLE")),
                                        .message = toUpper(Localizer::text("SYS_NO_CONNECTION_MESSAGE")),
                                        .code = "0.100.0",
                                        .popupTitle = "InternetConnectionCheckPopup",
                                        .okButton = toUpper(Localizer::text("OK")),
                                        .ok = {noConnectionPopup, &PopupHandler::ClosePopup}});
}

}  // namespace corvane
