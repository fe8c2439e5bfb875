/*
 * Keeps the buttons and panels in step with the selected slot, and handles the back key. Changes
 * of selection, of the active slot and of the attack state all end in `UpdateButtons`, which
 * ignores the event's value and reads the controller afresh, so it can be called at any time. It
 * moves the one set of buttons under the slot's object, hides them all, and then lets the slot's
 * level and state decide what to switch on or which panel to open.
 */
#include "base/ui/base_building_buttons_handler.h"

#include "base/controller/base_controller.h"
#include "base/slots/base_slot_activity_handler.h"
#include "base/tutorial/base_building_in_game_tutorial.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/text.h"
#include "level/session/level_controller.h"
#include "ui/mission/pause_screen_handler.h"
#include "ui/popups/android_back_button_manager.h"
#include "ui/popups/popup_handler.h"

namespace corvane {

void BaseBuildingButtonsHandler::describe(Type<BaseBuildingButtonsHandler>& type) {
    DESCRIBE_FIELDS(type, BaseController, TutorialHandler, BButton, UButton, CNButton, CButton);
}

// Subscriptions last from creation to destruction rather than from enabling to disabling, because
// `UpdateButtons` switches its own object off and a later selection has to bring it back.
void BaseBuildingButtonsHandler::onCreate() {
    using Handler = BaseBuildingButtonsHandler;
    BaseController->OnSlotIndexSelectedByPlayerChangedAction.add(
        this, &Handler::UpdateButtonsOnSlotIndexSelectedByPlayerChangedAction);
    BaseController->OnActiveSlotHaveChangedAction.add(this,
                                                      &Handler::UpdateButtonsOnSlotIndexSelectedByPlayerChangedAction);
    BaseController->OnBaseIsUnderRealtimeAttackChangedAction.add(
        this, &Handler::UpdateButtonsOnBaseIsUnderRealtimeAttackChangedAction);
    if (const Ref<SceneObject> level = SceneObject::findByName("LevelController"))
        LevelController = level->find<corvane::LevelController>();
}

void BaseBuildingButtonsHandler::onDestroy() {
    // The controller may already be gone when the scene is torn down. If it still lives, its
    // events must drop this object, or they would call a destroyed handler.
    if (!BaseController) return;
    BaseController->OnSlotIndexSelectedByPlayerChangedAction.removeOwnedBy(*this);
    BaseController->OnActiveSlotHaveChangedAction.removeOwnedBy(*this);
    BaseController->OnBaseIsUnderRealtimeAttackChangedAction.removeOwnedBy(*this);
}

void BaseBuildingButtonsHandler::UpdateButtonsOnSlotIndexSelectedByPlayerChangedAction(
    int /*SlotIndexSelectedByPlayer*/) {
    UpdateButtons();
}

void BaseBuildingButtonsHandler::UpdateButtonsOnBaseIsUnderRealtimeAttackChangedAction(
    bool /*BaseIsUnderRealtimeAttack*/) {
    UpdateButtons();
}

void BaseBuildingButtonsHandler::ButtonSetActive(const Ref<SceneObject>& Button, bool Active) {
    if (Button) Button->setActive(Active);
}

void BaseBuildingButtonsHandler::hideAllButtons() const {
    for (const Ref<SceneObject>& button : {BButton, UButton, CNButton, CButton}) ButtonSetActive(button, false);
}

void BaseBuildingButtonsHandler::UpdateButtons() {
    corvane::BaseController& BC = *BaseController;
    const BaseSlot* S = BC.slotWithId(BC.GetSlotIndexSelectedByPlayer());
    // Without a selected slot, or without an object to attach to, the buttons vanish and the
    // upgrade panel closes with them.
    if (!S || !S->Object) {
        object().setActive(false);
        BC.HideUpgradePanel();
        return;
    }
    object().setActive(true);
    object().setParent(S->Object, Keep::LocalPose);
    object().setLocalPosition({});
    // Starting from all hidden means that the branches below only have to switch buttons on.
    hideAllButtons();

    // A `PauseStart` of -1 means that no pause is running.
    const bool paused = BC.PauseStart != -1;
    const bool frozen = BC.GetPlayerIsFreezed();
    const bool building = S->State == BaseSlotState::STATE_BUILDING;
    if (S->Level == 0 && !building && !paused) {
        if (BC.GetBuildingListPanelIsActive() || BC.GetUpgradeInProgressPanelIsActive()) {
            // The panel that is shown serves the slot.
        } else if (BC.GetTutorialSeen()) {
            // After the tutorial an empty slot needs no button: selecting it opens the list
            // directly, unless the player is frozen or the slot colliders are turned on.
            if (!frozen && !BC.GetTurnOnSlotColliders()) BC.ShowBuildingsList();
        } else if (TutorialHandler && !frozen) {
            const int step = TutorialHandler->GetTutorialState();
            ButtonSetActive(BButton, step == 204 || step == 205 || step == 212 || step == 213);
        }
    } else if (S->Level >= 1 && S->Level <= S->MaxLevel && !paused && !building && !S->IsDisabled) {
        // A panel already open is left alone, so repeated updates don't open it again. A slot at
        // level 2 of 3 gets the upgrade panel, one at level 3 of 3 the max panel.
        if (!BC.GetUpgradeInProgressPanelIsActive() && !BC.GetMaxPanelIsActive()) {
            if (S->Level < S->MaxLevel) {
                BC.ShowUpgradePanel();
            } else {
                BC.ShowMaxPanel();
            }
        }
    } else if (building && !frozen && !paused) {
        ButtonSetActive(CNButton, true);
        // During the tutorial a running build can't be cancelled from here.
        ButtonSetActive(CButton, BC.GetTutorialSeen());
        // The price comes from the seconds left at this moment and changes only with the next
        // update. It is blank if the slot has no activity handler.
        if (const Ref<Text> price = CNButton ? CNButton->findInChildren<Text>() : Ref<Text>()) {
            const Ref<BaseSlotActivityHandler> activity = BC.activityOf(*S);
            price->setText(activity ? std::to_string(corvane::BaseController::GetHCAmountFromSeconds(
                                          activity->GetBuildSecondsRemaining()))
                                    : "");
        }
    }
    // Comes last so that it overrides every branch above: with a level that is not running, no
    // button stays visible. Panels opened above are not affected.
    if (LevelController && !LevelController->gameRunning) hideAllButtons();
}

void BaseBuildingBackButtonHandler::onUpdate() {
    // An open popup reads the key itself.
    if (findAny<PopupHandler>()) return;
    // Taking the press uses it up, so this comes after the popup check; the other way round an
    // open popup would lose its key.
    if (!AndroidBackButtonManager::takeUnclaimedPress()) return;
    // Where a "PauseBase" object is found, the key ends here, even if it carries no pause screen.
    if (const Ref<SceneObject> pause = SceneObject::findByName("PauseBase")) {
        if (const Ref<PauseScreenHandler> screen = pause->find<PauseScreenHandler>()) screen->togglePause();
        return;
    }
    if (const Ref<SceneObject> controller = SceneObject::findByName("BaseController"))
        controller->find<BaseController>()->ShowExitToMenuPopup();
}

}  // namespace corvane
