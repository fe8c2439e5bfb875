#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace corvane {

class OnOffToggleHandler;
class PopupHandler;

/// Asks for the player's consent to personalised ads and to analytics, in three parts: a short text, a longer one, and
/// the two switches. Only Accept closes it. Its template is Prefabs/Popups/Consent.
class PopupHandlerGDPR : public Component {
public:
    static void describe(Type<PopupHandlerGDPR>& type);

    void ShowPopup() { showSimpleInfoPart(); }
    void ShowPopupDetails() { showDetailsPart(); }
    /// Stores the two choices: both granted, unless the player has been to the switches.
    void acceptClicked();

    void UpdateAdsConsent();
    void UpdateAnalyticsConsent();
    void AdsPrivacyPolicyLink();
    void AnalyticsPrivacyPolicyLink();

private:
    void onEnable() override;

    void showSimpleInfoPart();
    void showDetailsPart();
    void showSettingsPart();
    void showPopupPart(std::string text, std::string_view buttonText, bool showPrivacyPolicy,
                       Callback<> showMoreAction);
    /// Replaces this popup's one entry on the back-key stack; with none, takes it off.
    void setBackAction(Callback<> action);

    Ref<corvane::PopupHandler> PopupHandler;
    Ref<SceneObject> PrivacyPolicySettings;
    Ref<OnOffToggleHandler> adsConsentToggle;
    Ref<OnOffToggleHandler> analyticsConsentToggle;

    bool adsConsent = true;
    bool analyticsConsent = true;
    bool hasBackAction = false;
};

}  // namespace corvane
