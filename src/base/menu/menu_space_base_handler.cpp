/*
 * Fills the menu's base panel and handles its buttons. Enabling it takes over the Android back
 * button, decides once whether the base is locked, and sets the lock, play button and hint to
 * match. From then on each late update reads the base controller and rewrites the building and
 * crystal texts, hiding both groups while the base is locked. Disabling it releases the back
 * button and clears the notices again.
 */
#include "base/menu/menu_space_base_handler.h"

#include <algorithm>

#include "base/controller/base_controller.h"
#include "campaign/text/typewriter.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/text.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "ui/menu/navigation/menu_navigation_bar.h"
#include "ui/menu/navigation/menu_panel.h"
#include "ui/menu/navigation/menu_panels_manager.h"

namespace corvane {
namespace {

/// A text's group is its parent, which shows or hides it with its caption.
void showGroupOf(const Ref<Text>& text, bool shown) {
    if (text) setActiveIfAny(text->object().parent(), shown);
}

}  // namespace

void MenuSpaceBaseHandler::describe(Type<MenuSpaceBaseHandler>& type) {
    type.base<BaseMenuEntry>();
    DESCRIBE_FIELDS(type, panelsManager, galaxyMapPanel, navigationBar, galaxyMapButton, baseController,
                    attackResultPopup, buildingName, buildingLevel, buildingTimeLeft, resourceAmount, lockIcon,
                    playButton, hintText, popupScreen, timeToNextAttack, buttonBackToMission, buttonBackToGalaxyMap);
    DESCRIBE_STATE(type, _needUpdate, _spaceBaseLocked);
    DESCRIBE_METHODS(type, backToGalaxyMap, defendSpaceBase, quickResult);
}

void MenuSpaceBaseHandler::onEnable() {
    GameData::Instance()->setAndroidBackButtonAction({this, &MenuSpaceBaseHandler::backToGalaxyMap});
    _needUpdate = true;
    // Read once per opening: a level gained while the panel is open changes neither the lock nor
    // the texts until the panel is enabled again.
    _spaceBaseLocked = isBaseLockedByLevel();
    clearNotifications();
    setActiveIfAny(lockIcon, _spaceBaseLocked);
    setActiveIfAny(playButton, !_spaceBaseLocked);
    showGroupOf(hintText, _spaceBaseLocked);
    if (_spaceBaseLocked && hintText) {
        hintText->setText(unlockHint());
        // The reset comes after the new text is set, so that the typewriter starts over on this
        // hint and not on the previous one.
        if (const Ref<Typewriter> writer = hintText->find<Typewriter>()) writer->reset();
    }
    AnalyticsManager::SendEvent("menu_clickSpaceBase");
}

void MenuSpaceBaseHandler::onDisable() {
    if (const Ref<GameData> hub = GameData::Instance()) hub->setAndroidBackButtonAction({});
    // Also covers a building that was marked as finished while the panel was open.
    clearNotifications();
}

void MenuSpaceBaseHandler::onLateUpdate() {
    if (!_needUpdate || !baseController) return;
    const BuildingBeingBuilt building = baseController->GetBuildingBeingBuilt();
    const bool buildingShown = building.BuildingType != BaseBuildingType::BUILDING_NONE && !_spaceBaseLocked;
    if (buildingShown) {
        buildingTimeLeft->setText(Utils::timeInSecondsToDHMS(building.TimeLeft, 3, false));
        buildingName->setText(building.Name);
        // The level shown is one above the stored one: a building with Level 2 reads as level 3.
        buildingLevel->setText(formatText(Localizer::text("LEVEL_PREFIX"), building.Level + 1));
    }
    // Runs without a building too, which is what hides the three groups once the construction
    // ends.
    for (const Ref<Text>& part : {buildingName, buildingLevel, buildingTimeLeft}) showGroupOf(part, buildingShown);

    const int accumulated = baseController->GetGrindedOffline(BuildingResourceType::RESOURCE_CRYSTAL);
    const int capacity = baseController->GetMaximumStorageCapacity(BuildingResourceType::RESOURCE_CRYSTAL);
    // The amount is capped for display only: 620 gathered with room for 500 reads "500 / 500". The
    // group's visibility goes by the uncapped amount and needs at least 1.
    resourceAmount->setText(toText(std::min(accumulated, capacity)) + " / " + toText(capacity));
    showGroupOf(resourceAmount, accumulated >= 1 && !_spaceBaseLocked);
}

void MenuSpaceBaseHandler::backToGalaxyMap() {
    panelsManager->ChangeActivePanel(galaxyMapPanel);
    if (navigationBar && galaxyMapButton) navigationBar->ChangeActiveButton(galaxyMapButton);
}

void MenuSpaceBaseHandler::defendSpaceBase() {
    // Sent for each press, even if startBaseBuildingMode then stops at a transition or the popup;
    // menu_enterSpaceBase is sent only when the entry goes ahead.
    AnalyticsManager::SendEvent("menu_playDefend");
    AnalyticsManager::UpdateUserProperties();
    GameData::Instance()->setAndroidBackButtonAction({});
    startBaseBuildingMode();
}

void MenuSpaceBaseHandler::quickResult() {
    AnalyticsManager::SendEvent("menu_autoDefend");
    AnalyticsManager::UpdateUserProperties();
    setActiveIfAny(attackResultPopup, true);
}

}  // namespace corvane
