// Leaving the base for the menu, which only an unlocked base allows, and the base's attack counters.

#include "base/controller/base_controller.h"
#include "base/ui/base_building_building_scroll_handler.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"
#include "ui/popups/android_back_button_manager.h"
#include "ui/popups/popup_handler.h"

namespace corvane {

// Refused while time stands still, so the popup does not open over a game that is stopped already.
void BaseController::ShowExitToMenuPopup() {
    if (!TutorialSeen || Time::scale() == 0) return;
    // The popup must not close itself on a tap: DoNotExitToMenu closes it explicitly, and
    // ExitToMenu relies on it staying open.
    ExitToMenuPopupScreen->AutoCloseOnButtonClick = false;
    ExitToMenuPopupScreen->ShowPopup({.headerText = Localizer::text("BASE_BUILD_EXIT_BASE"),
                                      .popupText = Localizer::text("BASE_BUILD_DO_YOU_WANT_2_LEAVE"),
                                      .popupTitle = "BaseBuildingExitToMenuPopup",
                                      .okButton = Localizer::text("BASE_BUILD_EXIT"),
                                      .backButton = Localizer::text("BASE_BUILD_STAY"),
                                      .ok = {this, &BaseController::ExitToMenu},
                                      .back = {this, &BaseController::DoNotExitToMenu}});
    // The back key does the same as the stay button, so both ways out undo the panel count and the
    // flag set below.
    AndroidBackButtonManager::Instance()->SetAndroidBackButton({this, &BaseController::DoNotExitToMenu});
    SetOnUiPanelIsShownAction(true);
    BackToMenuPopupIsActive = true;
}

void BaseController::DoNotExitToMenu() {
    BackToMenuPopupIsActive = false;
    ExitToMenuPopupScreen->ClosePopup();
    AndroidBackButtonManager::Instance()->SetAndroidBackButton({});
    SetOnUiPanelIsShownAction(false);
}

void BaseController::ExitToMenu() {
    // Checked again here, since this can be called without going through the popup.
    if (!TutorialSeen) return;
    Time::setScale(1);
    // Has to come before the change of scene, while the base and its slots are still there to work
    // from.
    ScheduleCrystalsNotifications();
    // The popup stays open: the change of scene takes it away, and the back key's actions with it.
    GameData::Instance()->exitToMenu();
}

void BaseController::ShowBuildingsListWithHint(BaseBuildingType BuildingToShowHintOn,
                                               const std::string& HintTextToShow) {
    // The hint is set before the slot is selected, because the selection is what opens the list.
    // Without a list to carry it, the hint is dropped and the slot is still selected.
    if (const Ref<BaseBuildingBuildingScrollHandler> list =
            BuildingsScroll ? BuildingsScroll->find<BaseBuildingBuildingScrollHandler>() : nullptr)
        list->SetBuildingListHintOnBuilding(BuildingToShowHintOn, HintTextToShow);
    // Selecting an empty slot opens the list for it.
    SetSlotIndexSelectedByPlayer(GetFreeSlotIndexToBuildOn());
}

// Moves enemies from one counter to the other, so their sum stays the same: with 5 spawned and 0
// failed, a call with 2 leaves 3 and 2.
void BaseController::AddCapsuleEnemiesFailedToSpawn(int EnemiesFailedToSpawn) {
    if (EnemiesFailedToSpawn < 1) return;
    CapsuleSpawnedEnemies -= EnemiesFailedToSpawn;
    CapsuleEnemiesFailedToSpawn += EnemiesFailedToSpawn;
}

namespace {

/// The first active object, depth first, whose name holds the text.
Ref<SceneObject> findActiveNamedLike(const SceneObject& from, std::string_view part) {
    // An inactive object hides its whole subtree from the search, even children that are switched
    // on themselves.
    if (!from.isActive()) return nullptr;
    // A part of the name is enough, so "MapContainer(Clone)" matches too. A parent is tested
    // before its children and wins over them.
    if (from.name().find(part) != std::string_view::npos) return Ref<SceneObject>(const_cast<SceneObject*>(&from));
    for (const Ref<SceneObject>& child : from.children()) {
        if (const Ref<SceneObject> found = findActiveNamedLike(*child, part)) return found;
    }
    return nullptr;
}

}  // namespace

void BaseController::MakeTerrainLevelDissapear() {
    if (ControllerMode != BaseControllerMode::MODE_STANDARD) return;
    for (const Ref<SceneObject>& top : Scenes::topLevelObjects()) {
        // Stops at the first match, so one call switches off at most one object.
        if (const Ref<SceneObject> terrain = findActiveNamedLike(*top, "MapContainer"))
            return terrain->setActive(false);
    }
}

}  // namespace corvane
