/*
 * Runs a popup that shows one of two star layouts, picked by a remote value, and whose two buttons
 * both end in `closePopup`. While the popup is enabled the back key is bound to that same step.
 */
#include "shell/support/rate_us_popup_handler.h"

#include "engine/scene/describe.h"
#include "services/device/device_service.h"
#include "services/services.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/game_data.h"
#include "ui/popups/android_back_button_manager.h"
#include "ui/popups/popup_handler.h"

namespace corvane {

void RateUsPopupHandler::describe(Type<RateUsPopupHandler>& type) {
    DESCRIBE_FIELDS(type, PopupContainer, LessThanFiveStarsButtonObjectRef, AntiGuidelineFiveStarsObjectRef,
                    GuidelineFiveStarsObjectRef);
    DESCRIBE_METHODS(type, RateUsButtonClicked, CloseButtonClicked);
}

void RateUsPopupHandler::onEnable() {
    GameData::Instance()->setAndroidBackButtonAction({this, &RateUsPopupHandler::closePopup});
    // The two star layouts get opposite values, so exactly one is on. The button for fewer stars
    // belongs to the second layout and is switched with it.
    const bool followsGuidelines =
        RemoteConfigManager::GetResourceAttribute("RateUs", "GuidlineReadyLookAndFeel", true);
    GuidelineFiveStarsObjectRef->setActive(followsGuidelines);
    AntiGuidelineFiveStarsObjectRef->setActive(!followsGuidelines);
    LessThanFiveStarsButtonObjectRef->setActive(!followsGuidelines);
    springIn(object());
}

void RateUsPopupHandler::onDisable() {
    // The game data may already be gone here, hence the check. Without the reset the back key
    // would stay bound to a popup that is off.
    if (GameData::Instance()) GameData::Instance()->setAndroidBackButtonAction(nullptr);
}

/// The hub's back action runs only when something reads the key.
void RateUsPopupHandler::onUpdate() { AndroidBackButtonManager::takeUnclaimedPress(); }

void RateUsPopupHandler::RateUsButtonClicked() {
    service<DeviceService>().openAddress(GameData::GetStoreGameURL());
    closePopup();
}

void RateUsPopupHandler::closePopup() {
    // The mark is set before the save so that it is part of what is written.
    GameData::Instance()->SawRateUsPopup() = true;
    GameData::Instance()->savePlayerData();
    PopupContainer->setActive(false);
}

}  // namespace corvane
