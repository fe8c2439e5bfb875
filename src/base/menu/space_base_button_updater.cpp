/*
 * Runs the menu button of the space base and sets the text of its notification bubble. The button
 * looks up the base controller by object name at creation and then polls it each frame until its
 * start has finished. Only then does it set its visibility, once, and begin announcing the unlock.
 * The player's level is cached on enabling and kept current by the PlayerLevelChanged event, so
 * the frame update need not ask for it.
 */
#include "base/menu/space_base_button_updater.h"

#include "base/controller/base_controller.h"
#include "base/menu/base_details_popup_handler.h"
#include "base/model/base_building_config.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/text.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"
#include "ui/menu/navigation/menu_panel.h"
#include "ui/menu/navigation/menu_panels_manager.h"

namespace corvane {

void BaseBuildingMenuNotificationHintHandler::describe(Type<BaseBuildingMenuNotificationHintHandler>& type) {
    DESCRIBE_FIELDS(type, NotificationHint, NotificationHintText);
}

void BaseBuildingMenuNotificationHintHandler::SetText(const std::string& text) { NotificationHintText->setText(text); }

void SpaceBaseButtonUpdater::describe(Type<SpaceBaseButtonUpdater>& type) {
    DESCRIBE_FIELDS(type, menuPanelsManager, spaceBasePanel, spaceBase, BaseDetailsPopupHandlerRef);
    DESCRIBE_STATE(type, _initialized, LastPlayerLevelChecked);
    DESCRIBE_METHODS(type, spaceBaseButtonPressed);
}

void SpaceBaseButtonUpdater::onCreate() {
    // If no such object exists, _baseController stays null and onUpdate does nothing, so the
    // button keeps the visibility the scene gave it.
    if (const Ref<SceneObject> controller = SceneObject::findByName("BaseController"))
        _baseController = controller->find<BaseController>();
}

void SpaceBaseButtonUpdater::onEnable() {
    GameData& hub = *GameData::Instance();
    LastPlayerLevelChecked = hub.getPlayerLevel();
    hub.PlayerLevelChanged.add(this, &SpaceBaseButtonUpdater::PlayerLevelChangedAction);
}

void SpaceBaseButtonUpdater::onDisable() {
    // The game data may already be gone at shutdown. The removal pairs with the add in onEnable,
    // so enabling again does not subscribe twice.
    if (const Ref<GameData> hub = GameData::Instance()) hub->PlayerLevelChanged.removeOwnedBy(*this);
}

void SpaceBaseButtonUpdater::PlayerLevelChangedAction() {
    LastPlayerLevelChecked = GameData::Instance()->getPlayerLevel();
}

void SpaceBaseButtonUpdater::spaceBaseButtonPressed() {
    if (BaseDetailsPopupHandlerRef && !BaseDetailsPopupHandlerRef->object().isActiveSelf())
        BaseDetailsPopupHandlerRef->object().setActive(true);
}

void SpaceBaseButtonUpdater::onUpdate() {
    if (!_baseController) return;
    if (!_initialized) {
        // Before this, what GetEnabled returns may not be settled, so nothing is shown or hidden
        // yet.
        if (!_baseController->ControllerFinishedStart) return;
        _initialized = true;
        updateButtonOnce();
    }
    announceUnlock();
}

void SpaceBaseButtonUpdater::updateButtonOnce() {
    const bool enabled = _baseController->GetEnabled();
    // The counter's group is only ever hidden here; with the base switched on, it is left as it
    // is.
    if (!enabled && _baseController->MenuNotificationCount)
        setActiveIfAny(_baseController->MenuNotificationCount->object().parent(), false);
    setActiveIfAny(spaceBase, enabled);
}

void SpaceBaseButtonUpdater::announceUnlock() {
    if (LastPlayerLevelChecked == -1) LastPlayerLevelChecked = GameData::Instance()->getPlayerLevel();
    // Holds from the unlocking level on, so 7 and 8 both pass when it is 7. The hint is set again
    // each frame until the tutorial has been seen.
    if (LastPlayerLevelChecked >= BaseBuildingConfig::Instance()->BaseBuildingUnlockLevel &&
        !_baseController->GetTutorialSeen())
        _baseController->SetMenuNotificationHint(Localizer::text("BASE_SPACE_BASE_UNLOCKED"), true);
}

}  // namespace corvane
