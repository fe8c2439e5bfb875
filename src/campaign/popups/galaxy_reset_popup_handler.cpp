/*
 * Pays out gems when the popup is disabled, not when a certain button is pressed, so closing it
 * with the back button pays as well. The object then destroys itself.
 */
#include "campaign/popups/galaxy_reset_popup_handler.h"

#include "engine/core/format.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"
#include "ui/popups/android_back_button_manager.h"

namespace corvane {

void GalaxyResetPopupHandler::describe(Type<GalaxyResetPopupHandler>& type) {
    DESCRIBE_FIELDS(type, gemsToClaim, ClaimButtonText);
}

void GalaxyResetPopupHandler::onCreate() {
    ClaimButtonText->setText(formatText(Localizer::text("NEW_CAMPAING_CLAIM_BUTTON"), gemsToClaim));
}

void GalaxyResetPopupHandler::onEnable() {
    AndroidBackButtonManager::Instance()->SetAndroidBackButton({this, &GalaxyResetPopupHandler::close});
}

void GalaxyResetPopupHandler::onDisable() {
    // Either singleton may be absent here, so each is checked on its own.
    if (AndroidBackButtonManager::Instance()) AndroidBackButtonManager::Instance()->SetAndroidBackButton({});
    if (const Ref<GameData> hub = GameData::Instance()) {
        hub->addGems(gemsToClaim, "GalaxyReset");
        hub->setShouldShowGalaxyResetPopup(false);
        // Saving follows both the gems and the cleared flag, so that neither change comes after
        // it.
        hub->savePlayerData();
    }
    destroy(&object());
}

}  // namespace corvane
