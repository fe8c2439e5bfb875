/*
 * Gives the menu's base screens one guarded way into the base's scene and one way to clear its
 * notices. Entering can stop at a running transition or at the no-connection popup, whose retry
 * comes back through the same checks. Clearing resets the finished-building mark in the profile,
 * then updates the controller that the subclass returns from menuBase().
 */
#include "base/menu/base_menu_entry.h"

#include "base/controller/base_controller.h"
#include "base/model/base_builder_data.h"
#include "base/model/base_building_config.h"
#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/connectivity/check_internet_connection.h"
#include "shell/connectivity/internet_connection_manager.h"
#include "shell/localization/localizer.h"
#include "shell/transitions/transition_manager.h"
#include "state/game_data.h"
#include "state/wait_utils.h"
#include "ui/menu/navigation/menu_panel.h"
#include "ui/menu/navigation/menu_panels_manager.h"

namespace corvane {

void BaseMenuEntry::describe(Type<BaseMenuEntry>& type) {
    DESCRIBE_FIELDS(type, checkInternetConnection);
    DESCRIBE_METHODS(type, startBaseBuildingMode);
}

bool BaseMenuEntry::isBaseLockedByLevel() {
    // The unlocking level itself counts as unlocked: with 7, level 6 is locked and level 7 is not.
    return GameData::Instance()->getPlayerLevel() < BaseBuildingConfig::Instance()->BaseBuildingUnlockLevel;
}

std::string BaseMenuEntry::unlockHint() {
    return replaceAll(Localizer::text("UNLOCKED_AT_LEVEL_X"), "{0}",
                      toText(BaseBuildingConfig::Instance()->BaseBuildingUnlockLevel));
}

void BaseMenuEntry::startBaseBuildingMode() {
    const Ref<TransitionManager> transitions = TransitionManager::Instance();
    if (transitions && transitions->isTransitioning()) return;
    const Ref<InternetConnectionManager> connection = InternetConnectionManager::Instance();
    // The entry is held back only if the popup is there and showPopup returns true; otherwise the
    // player goes on even offline.
    if (connection && !connection->isConnected() && GameData::Instance()->isTutorialCompleted() &&
        checkInternetConnection && checkInternetConnection->showPopup({this, &BaseMenuEntry::retryEntering}))
        return;
    AnalyticsManager::SendEvent("menu_enterSpaceBase");
    TransitionManager::request("BaseBuilding");
}

void BaseMenuEntry::retryEntering() { start(enterAfterRetry()); }

Routine BaseMenuEntry::enterAfterRetry() {
    co_await WaitUtils::Realtime::WaitFor100Ms;
    // Runs all the checks again, so a retry while still offline can bring the popup back.
    startBaseBuildingMode();
}

void BaseMenuEntry::clearNotifications() {
    int& completedSlot = GameData::Instance()->GetBaseBuilderData().BuildingCompletedSlotIdForNotification;
    // Slot 0 is a real slot, so the test includes it; the profile is saved only when there was a
    // mark to clear.
    if (completedSlot >= 0) {
        completedSlot = -1;
        GameData::Instance()->savePlayerData();
    }
    const Ref<BaseController> base = menuBase();
    if (!base) return;
    setActiveIfAny(base->MenuSpaceBaseNotificationHint, false);
    base->UpdateMenuNotification();
}

}  // namespace corvane
