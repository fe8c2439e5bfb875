#pragma once

#include "engine/scene/component.h"

namespace corvane {

class Button;
class Image;
class LanguageSelectPopupHandler;
class PopupHandler;
class PopupHandlerGDPR;
class ShopPurchaser;
class Slider;
class Text;

/// Whether logging in to the social network would keep the player's progress safe: the backend has said that it syncs.
bool isProfileSyncOn();

/// The main menu's options panel. It keeps nothing: what it shows is read each time it opens.
class PlayerPanelHandler : public Component {
public:
    static void describe(Type<PlayerPanelHandler>& type);

    void UpdateLoginToFacebookButtonText();
    void UpdateFacebookHint(bool allowShow);
    void UpdateFacebookButton();

    void ToggleBloodSetting(bool setting);
    void BloodSettingValueChanged(float value);
    void ShowLanguagesPopup();
    void HideLanguagesPopup();
    void creditsPressed();
    void termsOfServicePressed();
    void RestorePressed();

private:
    void onStart() override;
    void onEnable() override;

    Ref<Image> facebookHint;
    Ref<Text> facebookHintText;
    Ref<SceneObject> creditsPanel;
    Ref<Button> RestoreButton;
    Ref<Button> LoginToFacebookButton;
    Ref<Text> LoginToFacebookButtonText;
    Ref<Slider> BloodSlider;
    Ref<LanguageSelectPopupHandler> LanguageSelectPopupHandlerRef;
    Ref<PopupHandler> noConnectionPopup;
    Ref<ShopPurchaser> RestoreButtonShopPurchaser;
    Ref<PopupHandlerGDPR> GDPRPopup;
};

}  // namespace corvane
