#pragma once

#include "engine/scene/component.h"
#include "ui/popups/back_button_handler.h"

namespace corvane {

class BaseBuildingInGameTutorial;
class BaseController;
class LevelController;

/// The action buttons that stand over the selected slot, and the panel that each new selection opens: the building
/// list for an empty slot, the upgrade or max-level panel for a building, complete-now and cancel for one being built.
class BaseBuildingButtonsHandler : public Component {
public:
    static void describe(Type<BaseBuildingButtonsHandler>& type);

    void UpdateButtonsOnSlotIndexSelectedByPlayerChangedAction(int SlotIndexSelectedByPlayer);
    void UpdateButtonsOnBaseIsUnderRealtimeAttackChangedAction(bool BaseIsUnderRealtimeAttack);
    void UpdateButtons();
    static void ButtonSetActive(const Ref<SceneObject>& Button, bool Active);

    Ref<corvane::BaseController> BaseController;
    Ref<BaseBuildingInGameTutorial> TutorialHandler;
    Ref<corvane::LevelController> LevelController;
    Ref<SceneObject> BButton;
    Ref<SceneObject> UButton;
    /// Its first text shows the price in gems.
    Ref<SceneObject> CNButton;
    Ref<SceneObject> CButton;

private:
    void onCreate() override;
    void onDestroy() override;

    void hideAllButtons() const;
};

/// The back key in the base: the latest back action of the base's screens, else the pause, else the question whether
/// to leave the base.
class BaseBuildingBackButtonHandler : public BackButtonHandler {
private:
    void onUpdate() override;
};

}  // namespace corvane
