/*
 * Shows a popup while the component is enabled and opens the chest panel afterwards. The popup may
 * switch itself off, which onUpdate notices, or the back button may close this object; both ways
 * end in onDisable, where the cleaning up and the reward happen.
 */
#include "campaign/popups/endless_mode_popup_handler.h"

#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "rewards/chests/token_currency_chest.h"
#include "state/game_data.h"

namespace corvane {

void EndlessModePopupHandler::describe(Type<EndlessModePopupHandler>& type) {
    DESCRIBE_FIELDS(type, endlessModePopupPrefabPath, chestOpeningPanel, rewardChest);
}

void EndlessModePopupHandler::onEnable() {
    GameData::Instance()->setAndroidBackButtonAction({this, &EndlessModePopupHandler::close});
    if (!popup) popup = instantiate(loadTemplate(endlessModePopupPrefabPath), &object());
}

void EndlessModePopupHandler::onUpdate() {
    if (popup && !popup->isActiveSelf()) close();
}

void EndlessModePopupHandler::onDisable() {
    const Ref<GameData> hub = GameData::Instance();
    if (!hub) return;
    hub->setAndroidBackButtonAction({});
    hub->clearSessionData();
    if (!popup) return;
    // Emptying the field lets the next enabling build a new popup, and a disabling without a popup
    // hands out no chest.
    destroy(std::exchange(popup, {}));
    if (!rewardChest || !chestOpeningPanel) return;
    chestOpeningPanel->ChestsConfigs = {rewardChest};
    chestOpeningPanel->SendPurchaseAnalytics = false;
    chestOpeningPanel->object().setActive(true);
}

}  // namespace corvane
