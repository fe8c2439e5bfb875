/*
 * Runs a consent popup whose three parts share one popup object and one settings object. Each part
 * goes through showPopupPart, which resets the common state, and then sets its own back-key
 * action; the info parts lead on to the switches, and the back key leads the other way. The two
 * consent fields hold the choice along the way, and accepting writes them to the game data, saves,
 * hides the popup and gives up the back key.
 */
#include "shell/consent/popup_handler_gdpr.h"

#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "services/device/device_service.h"
#include "services/services.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"
#include "ui/buttons/on_off_toggle_handler.h"
#include "ui/popups/android_back_button_manager.h"
#include "ui/popups/popup_handler.h"

namespace corvane {
namespace {

constexpr auto privacyPolicyTolven = "https://spacecorvane.example/policies";
constexpr auto privacyPolicyAds = "https://spacecorvane.example/policies/ads";
constexpr auto privacyPolicyAnalytics = "https://spacecorvane.example/policies/analytics";

// Localised texts carry line breaks as a backslash and an n, which become real breaks here.
std::string longText(std::string_view id) { return replaceAll(Localizer::text(id), "\\n", "\n"); }

void openPrivacyPolicy() { service<DeviceService>().openAddress(privacyPolicyTolven); }

}  // namespace

void PopupHandlerGDPR::describe(Type<PopupHandlerGDPR>& type) {
    DESCRIBE_FIELDS(type, PopupHandler, PrivacyPolicySettings, adsConsentToggle, analyticsConsentToggle);
    DESCRIBE_METHODS(type, ShowPopup, ShowPopupDetails, acceptClicked, UpdateAdsConsent, UpdateAnalyticsConsent,
                     AdsPrivacyPolicyLink, AnalyticsPrivacyPolicyLink);
}

void PopupHandlerGDPR::onEnable() {
    // The switches show the stored answers, which the fields take over when showSettingsPart reads
    // them.
    adsConsentToggle->SetToggle(GameData::Instance()->GetGDPRPersonalizedAds());
    analyticsConsentToggle->SetToggle(GameData::Instance()->GetGDPRAnalyticsAndSupport());
    // Accept on the text parts grants both; only the switches, once shown, take the player's own choice.
    adsConsent = analyticsConsent = true;
}

void PopupHandlerGDPR::showSimpleInfoPart() {
    showPopupPart(longText("GDPR_INFO"), "SETTINGS", false, {this, &PopupHandlerGDPR::showDetailsPart});
    // There is no earlier part, so the back key here does what Accept does.
    setBackAction({this, &PopupHandlerGDPR::acceptClicked});
}

void PopupHandlerGDPR::showDetailsPart() {
    showPopupPart(longText("GDPR_INFO_MORE"), "SETTINGS", true, {this, &PopupHandlerGDPR::showSettingsPart});
    setBackAction({this, &PopupHandlerGDPR::showSimpleInfoPart});
}

void PopupHandlerGDPR::showSettingsPart() {
    showPopupPart("", "BACK", false, {this, &PopupHandlerGDPR::showDetailsPart});
    // Must follow showPopupPart, which hides the switches for every part.
    PrivacyPolicySettings->setActive(true);
    // From here the fields hold what the switches show. With both stored as off, accepting now
    // stores two refusals, and going back to a text part keeps them.
    UpdateAdsConsent();
    UpdateAnalyticsConsent();
    setBackAction({this, &PopupHandlerGDPR::showDetailsPart});
}

void PopupHandlerGDPR::showPopupPart(std::string text, std::string_view buttonText, bool showPrivacyPolicy,
                                     Callback<> showMoreAction) {
    PopupHandler->ShowPopup({.headerText = Localizer::text("INFO"),
                             .popupText = std::move(text),
                             .popupTitle = object().name(),
                             .okButton = Localizer::text("POPUP_NAME_ACCEPT"),
                             .backButton = Localizer::text("PRIVACY_POLICY"),
                             .additionalButton = Localizer::text(buttonText),
                             .addAdditionalButton = true,
                             .ok = {this, &PopupHandlerGDPR::acceptClicked},
                             .back = &openPrivacyPolicy,
                             .additional = std::move(showMoreAction)});
    PopupHandler->BackButton->object().setActive(showPrivacyPolicy);
    // The back key is handled through setBackAction instead, and the buttons that move between
    // parts must not close the popup.
    PopupHandler->DisableAndroidBackButton();
    PopupHandler->AutoCloseOnButtonClick = false;
    PrivacyPolicySettings->setActive(false);
}

void PopupHandlerGDPR::setBackAction(Callback<> action) {
    AndroidBackButtonManager& backKey = *AndroidBackButtonManager::Instance();
    // Taking the old entry off first keeps this popup at one entry: moving from the details to the
    // switches removes one and adds one. The flag prevents a removal when this popup has no entry.
    if (hasBackAction) backKey.SetAndroidBackButton(nullptr);
    hasBackAction = static_cast<bool>(action);
    if (hasBackAction) backKey.SetAndroidBackButton(std::move(action));
}

void PopupHandlerGDPR::acceptClicked() {
    GameData& hub = *GameData::Instance();
    // The answer itself is reported whatever it is.
    hub.SetGDPRAnalyticsAndSupport(true);
    AnalyticsManager::SendEvent(
        "popup_SettingsGDPR",
        AnalyticsEventBuilder().AddParam("adsConsent", adsConsent).AddParam("analyticsConsent", analyticsConsent));

    hub.SetGetGDPRPopupWasShown(true);
    hub.SetGDPRPersonalizedAds(adsConsent);
    // Overwrites the grant made above for the event, so it has to come after the event and before
    // the save.
    hub.SetGDPRAnalyticsAndSupport(analyticsConsent);
    hub.savePlayerData();
    PopupHandler->object().setActive(false);
    setBackAction(nullptr);
}

void PopupHandlerGDPR::UpdateAdsConsent() { adsConsent = adsConsentToggle->GetState(); }

void PopupHandlerGDPR::UpdateAnalyticsConsent() { analyticsConsent = analyticsConsentToggle->GetState(); }

void PopupHandlerGDPR::AdsPrivacyPolicyLink() { service<DeviceService>().openAddress(privacyPolicyAds); }

void PopupHandlerGDPR::AnalyticsPrivacyPolicyLink() { service<DeviceService>().openAddress(privacyPolicyAnalytics); }

}  // namespace corvane
