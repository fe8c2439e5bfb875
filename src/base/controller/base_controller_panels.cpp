// The part of `BaseController` that opens and closes the bottom panels and the base's popups. Every panel and popup of
// the base counts itself as shown while it is open, and the camera keeps still while any is.

#include "base/controller/base_controller.h"
#include "base/tutorial/base_building_in_game_tutorial.h"
#include "base/tutorial/base_building_objective_popup.h"
#include "base/tutorial/base_building_popup_handler.h"
#include "base/ui/base_building_building_scroll_handler.h"
#include "base/ui/base_building_complete_now_panel.h"
#include "base/ui/base_building_panel.h"
#include "base/ui/base_building_upgrade_panel_handlers.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/scene/optional_parts.h"
#include "shell/audio/audio_manager.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"
#include "ui/mission/ingame_action_panel.h"
#include "ui/popups/android_back_button_manager.h"

namespace corvane {
namespace {

// Gives an empty Ref when the object is unset, so callers test the object and the component in one
// `if`.
template <class T>
Ref<T> on(const Ref<SceneObject>& object) {
    return object ? object->find<T>() : Ref<T>();
}

// Dereferences the instance unchecked, so the manager has to exist before anything here opens or
// closes.
AndroidBackButtonManager& backKey() { return *AndroidBackButtonManager::Instance(); }

}  // namespace

// Without a notice: a panel that stays open over the one that closed, such as the gems shop, holds the camera until
// it closes itself.
void BaseController::ResetNumberOfUiPanelIsShownAtTheMoment() { NumberOfUiPanelIsShownAtTheMoment = 0; }

// Does nothing when the scroll or its handler is absent. The count of shown panels is not touched
// here.
void BaseController::ShowBuildingsList() {
    if (const auto list = on<BaseBuildingBuildingScrollHandler>(BuildingsScroll)) list->ShowBuildingList();
}

void BaseController::HideBuildingsList(bool ByBuildStart) {
    if (const auto list = on<BaseBuildingBuildingScrollHandler>(BuildingsScroll)) list->HideBuildingList();
    // A list closed because a build starts leaves its slot selected; any other closing drops the
    // selection.
    if (!ByBuildStart) PerformFakeTapOnSelectedSlotToUnselectIt();
}

void BaseController::HideBuildingListByClickingOutside() {
    // Until the first visit is over, a tap outside does nothing and the list stays open.
    if (!TutorialSeen) return;
    HideBuildingsList(false);
    // The empty callback leaves the back key with no action for the closed list.
    backKey().SetAndroidBackButton({});
}

void BaseController::ShowUpgradePanel() {
    if (UpgradePanelIsActive) return;
    if (const auto upgrade = on<BaseBuildingUpgradePanelHandler>(UpgradeBuildingPanel)) upgrade->ShowUpgradePanel();
    // The flag is read again after the call, so the tutorial hears only of a panel that really
    // opened. In step 233, for instance, opening it on BUILDING_STANDARD_B moves the tutorial on,
    // while opening it on another building changes nothing.
    if (const BaseSlot* slot = slotWithId(SlotIndexSelectedByPlayer); slot && UpgradePanelIsActive)
        advanceTutorialOn(BaseTutorialTrigger::TRIGGER_UPGRADE_PANEL_SHOWN, slot->BuildingType);
}

void BaseController::HideUpgradePanel(bool ByUpgradeStart) {
    if (!UpgradePanelIsActive) return;
    // Cleared first: the unselection below closes the upgrade panel again through the buttons handler.
    UpgradePanelIsActive = false;
    // The first visit moves on when the upgrade starts, not on any closing of the panel.
    if (SlotIndexSelectedByPlayer != -1 && !ByUpgradeStart) PerformFakeTapOnSelectedSlotToUnselectIt();
    // Gives back one count and tells the camera, before the silent reset below. With a second
    // panel open the count goes 2 to 1, the notice still says that something is shown, and the
    // reset then makes it 0. When that other panel closes, the count is held at 0 and the notice
    // lets the camera go.
    SetOnUiPanelIsShownAction(false);
    setActiveIfAny(UpgradeBuildingPanel, false);
    backKey().ClearAndroidBackButton();
    ResetNumberOfUiPanelIsShownAtTheMoment();
}

void BaseController::HideUpgradePanelByClickingOutside() {
    if (TutorialSeen) HideUpgradePanel(false);
}

void BaseController::ShowMaxPanel() {
    if (const auto max = on<BaseBuildingMaxLevelPanelHandler>(MaxBuildingPanel)) max->ShowMaxPanel();
}

// Unlike the other panels, this one drops the selection whatever closed it.
void BaseController::HideMaxPanel() {
    if (const auto max = on<BaseBuildingMaxLevelPanelHandler>(MaxBuildingPanel)) max->HideMaxPanel();
    PerformFakeTapOnSelectedSlotToUnselectIt();
}

// Takes one count and one entry of the window stack, both of which HideUpgradeInProgressPanel
// gives back. The panel object must be set, as it is used unchecked.
void BaseController::ShowUpgradeInProgressPanel() {
    backKey().SetAndroidBackButton({this, &BaseController::HideUpgradeInProgressPanel});
    UpgradeInProgressPanel->setActive(true);
    UpgradeInProgressPanelIsActive = true;
    SetOnUiPanelIsShownAction(true);
    GameData::Instance()->pushWindowOnStack(UpgradeInProgressPanel);
}

void BaseController::HideUpgradeInProgressPanel() {
    // The flag lets the count and the window stack be given back only once per opening, however
    // often this is called.
    if (!UpgradeInProgressPanelIsActive) return;
    const auto panel = on<BaseBuildingCompleteNowPanel>(UpgradeInProgressPanel);
    // A payment has taken its back action already, and opened the panel of the slot that stays selected.
    const bool paid = panel && panel->GetCompleteNowJustHaveBeenUsed();
    if (!paid) backKey().SetAndroidBackButton({});
    UpgradeInProgressPanel->setActive(false);
    UpgradeInProgressPanelIsActive = false;
    SetOnUiPanelIsShownAction(false);
    if (!paid) PerformFakeTapOnSelectedSlotToUnselectIt();
    // The pop names no window, so it relies on this panel being the last one pushed.
    GameData::Instance()->popLastWindowFromStack();
}

void BaseController::HideUpgradeInProgressPanelByClickingOutside() {
    HideUpgradeInProgressPanel();
    PerformFakeTapOnSelectedSlotToUnselectIt();
}

void BaseController::UpdateUpgradeInProgressPanel() {
    if (ControllerMode != BaseControllerMode::MODE_STANDARD) return;
    if (const auto panel = on<BaseBuildingCompleteNowPanel>(UpgradeInProgressPanel))
        panel->UpdateUpgradeInProgressPanel();
}

void BaseController::UpdateBuildingOrUpgradePanels() {
    if (ControllerMode != BaseControllerMode::MODE_STANDARD) return;
    // At most one of the two is refreshed, and the building list goes first if both flags are set.
    if (BuildingListPanelIsActive) {
        if (const auto list = on<BaseBuildingBuildingScrollHandler>(BuildingsScroll)) list->RefreshBuildingsList();
    } else if (UpgradePanelIsActive) {
        if (const auto upgrade = on<BaseBuildingUpgradePanelHandler>(UpgradeBuildingPanel))
            upgrade->RefreshUpgradePanel();
    }
}

void BaseController::ShowNotEnoughResourcesPopup(int CrystalsAmount, BaseBuildingType BuildingType) {
    showNotEnoughResourcesPopup(CrystalsAmount, BuildingType, false);
}

void BaseController::ShowNotEnoughResourcesForUpgradePopup(int CrystalsAmount, BaseBuildingType BuildingType) {
    showNotEnoughResourcesPopup(CrystalsAmount, BuildingType, true);
}

// Keeps the request in members because the popup's buy button calls back without arguments. There
// is room for one request only, and a later call replaces it.
void BaseController::showNotEnoughResourcesPopup(int CrystalsAmount, BaseBuildingType BuildingType, bool ForUpgrade) {
    notEnoughCrystals = CrystalsAmount;
    notEnoughBuildingType = BuildingType;
    notEnoughForUpgrade = ForUpgrade;
    const Callback<> close = ForUpgrade ? Callback<>{this, &BaseController::CloseNotEnoughResourcesForUpgradePopup}
                                        : Callback<>{this, &BaseController::CloseNotEnoughResourcesPopup};
    // The tag opened here is closed after the whole sentence, so the colour runs from the name to
    // the end of the text.
    const std::string name = "<color=#00ffffff>" + toUpper(GetBuildingNameFromBuildingType(BuildingType));
    // With closing on click switched off, the back button relies on its callback, which closes the
    // popup, frees the back key and lowers the count together.
    BaseBuildingPopup->AutoCloseOnButtonClick = false;
    BaseBuildingPopup->ShowPopup(
        {.headerText = Localizer::text("BASE_BUILD_NOT_ENOUGH_CRYSTALS"),
         .popupText = formatText(Localizer::text(ForUpgrade ? "BASE_BUILD_BUY_CRYSTALS_TO_UPGRADE"
                                                            : "BASE_BUILD_BUY_CRYSTALS_TO_BUILD"),
                                 name) +
                      "</color>",
         .popupTitle = "BaseBuildingNotEnoughResourcesPopup",
         .okButton = formatText(Localizer::text("BASE_BUILD_BUY_FOR"), ResourceToHc(CrystalsAmount)),
         .backButton = Localizer::text("BASE_BUILD_OTHER_TIME"),
         .ok = {this, &BaseController::buyMissingCrystals},
         .back = close});
    BaseBuildingPopup->ShowResourcesInTheMiddle(CrystalsAmount);
    // The device's back key gets the same callback as the popup's own back button, so both ways
    // out leave the same state.
    backKey().SetAndroidBackButton(close);
    SetOnUiPanelIsShownAction(true);
}

// Picks the purchase by the kind stored when the popup was shown.
void BaseController::buyMissingCrystals() {
    if (notEnoughForUpgrade) {
        BuyUpgradeResourcesForHC(notEnoughCrystals, notEnoughBuildingType);
    } else {
        BuyResourcesForHC(notEnoughCrystals, notEnoughBuildingType);
    }
}

// Lowers the count even if the popup is already closed, so it should run once per opening. The
// count itself stops at 0.
void BaseController::CloseNotEnoughResourcesPopup() {
    closeBasePopup();
    backKey().SetAndroidBackButton({});
    SetOnUiPanelIsShownAction(false);
}

void BaseController::CloseNotEnoughResourcesForUpgradePopup() { CloseNotEnoughResourcesPopup(); }

void BaseController::closeBasePopup() {
    if (BaseBuildingPopup && BaseBuildingPopup->IsOpened()) BaseBuildingPopup->ClosePopup();
}

void BaseController::ShowBuildingCompletePopup(const std::string& BuildingNameAndLevelString) {
    if (ControllerMode != BaseControllerMode::MODE_STANDARD) return;
    // Late in the first visit the tutorial has its own words for what is finished.
    constexpr int kLastStepWithCompletionPopups = 224;
    // The limit itself still shows the popup: step 224 does, step 233 does not. Once the tutorial
    // has been seen, the step no longer matters.
    if (!TutorialSeen && TutorialHandler && TutorialHandler->GetTutorialState() > kLastStepWithCompletionPopups) return;
    if (!BaseBuildingObjectivePopup) return;
    // Switched off and on again, so a popup that still shows the previous building starts afresh
    // with its new text.
    BaseBuildingObjectivePopup->setActive(false);
    // The namespace is spelled out because the member of the same name hides the class.
    BaseBuildingObjectivePopup->find<corvane::BaseBuildingObjectivePopup>()->SetPopupContents(
        Localizer::text("BASE_BUILD_COMPLETE"), BuildingNameAndLevelString);
    BaseBuildingObjectivePopup->setActive(true);
    if (BuildingCompletedSound != SoundIds::SOUND_NONE) playSound(BuildingCompletedSound);
}

// Either set of buttons may be absent, and the other is still switched.
void BaseController::SetActionButtonsActive(bool Active) {
    setActiveIfAny(AttackButton, Active);
    if (const auto panel = on<corvane::IngameActionPanel>(IngameActionPanel))
        setActiveIfAny(panel->actionButtons, Active);
}

// Empty when the panel or its handler is absent, so callers must test the result.
Ref<BaseBuildingPanel> BaseController::upgradePanelBody() const {
    const auto upgrade = on<BaseBuildingUpgradePanelHandler>(UpgradeBuildingPanel);
    return upgrade ? upgrade->BuildingUpgradePanelScript : Ref<BaseBuildingPanel>();
}

}  // namespace corvane
