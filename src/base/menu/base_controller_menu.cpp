// The part of `BaseController` that serves the main menu: the count badge and the hint bubble of the space base's
// button, and where the drawn base stands while the base panel is or is not the menu's panel.

#include "base/controller/base_controller.h"
#include "base/menu/base_details_popup_handler.h"
#include "base/menu/space_base_button_updater.h"
#include "base/model/base_builder_data.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/text.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "ui/menu/navigation/menu_panels_manager.h"

namespace corvane {
namespace {

/// Where the menu's camera sees the drawn base; hidden, it waits this far above.
constexpr Vec3 kBaseInMenuShownAt{0.1199999f, -12.59f, 110};
constexpr Vec3 kBaseInMenuHiddenLift{0, 1000, 0};

GameData& hub() { return *GameData::Instance(); }

}  // namespace

// The badge is recounted at an interval, while the hint is called on each update because it runs a
// countdown of its own.
void BaseController::UpdateMenu() {
    if (Time::now() > MenuNotificationCheckTime) {
        UpdateMenuNotification();
        MenuNotificationCheckTime = Time::now() + MenuNotificationUpdateInterval;
    }
    UpdateMenuSpaceBaseHint();
}

// The badge counts two things: a finished building not yet seen and a full crystal store. With
// both it reads 2, and at 0 it is hidden.
void BaseController::UpdateMenuNotification() {
    if (!MenuNotificationCount) return;
    int count = 0;
    // Slot 0 is a real slot, so the test is for not negative rather than for not zero.
    if (hub().GetBaseBuilderData().BuildingCompletedSlotIdForNotification >= 0) ++count;
    if (GetGrindedOffline(BuildingResourceType::RESOURCE_CRYSTAL) >=
        GetMaximumStorageCapacity(BuildingResourceType::RESOURCE_CRYSTAL))
        ++count;
    MenuNotificationCount->setText(toText(count));
    if (const Ref<SceneObject> badge = MenuNotificationCount->object().parent()) badge->setActive(count > 0);
}

void BaseController::SetMenuNotificationHint(const std::string& notificationText, bool displayOnAllPanels) {
    if (!SmallNotificationHintHandler) return;
    const Ref<SceneObject> bubble = SmallNotificationHintHandler->NotificationHint;
    // The periodic check asks for the same text again and again. Returning here keeps the panel on
    // which the bubble first appeared, which a later check compares with the active one.
    if (notificationText == CurrentMenuNotificationText && bubble->isActiveSelf()) return;
    MenuNotificationDisplayOnAllPanels = displayOnAllPanels;
    CurrentMenuNotificationText = notificationText;
    MenuNotificationActivePanel = PanelsManager ? PanelsManager->currentActivePanel : Ref<MenuPanel>{};
    SmallNotificationHintHandler->SetText(notificationText);
    bubble->setActive(true);
}

void BaseController::HideMenuNotificationHint() {
    if (SmallNotificationHintHandler) setActiveIfAny(SmallNotificationHintHandler->NotificationHint, false);
}

// Needs both a slot to claim from and an end time that has been reached; the very second of the
// end already counts as ready.
bool BaseController::IsCrateReady() const {
    return CrateClaimSlotIndex >= 0 && Utils::getSystemTimestamp() >= CrateCraftingEndTime;
}

void BaseController::UpdateMenuSpaceBaseHint() {
    // Counts down by frame time between checks. Without a hint handler it leaves here as well, so
    // the code below can use the handler freely.
    if (UpdateMenuSpaceBaseHintNextUpdateTime > 0 || !SmallNotificationHintHandler) {
        UpdateMenuSpaceBaseHintNextUpdateTime -= Time::delta();
        return;
    }
    const Ref<MenuPanel> activePanel = PanelsManager ? PanelsManager->currentActivePanel : Ref<MenuPanel>{};
    const bool bubbleShown = SmallNotificationHintHandler->NotificationHint->isActiveSelf();
    const int completedSlot = hub().GetBaseBuilderData().BuildingCompletedSlotIdForNotification;

    if (!hub().isTutorialCompleted()) {
        // During the tutorial this check shows nothing. It just takes down a bubble meant for a
        // single panel once the player has come to the base panel from the panel where it
        // appeared.
        if (activePanel && activePanel == SpaceBasePanel && !MenuNotificationDisplayOnAllPanels && bubbleShown &&
            activePanel != MenuNotificationActivePanel)
            HideMenuNotificationHint();
    } else if (BaseDetailsPopupHandlerRef && BaseDetailsPopupHandlerRef->object().isActive()) {
        // The first time the popup is open after the base tutorial, the unlock notice counts as
        // seen. It is saved at once, and the hints in the branch below depend on it.
        if (!hub().getBaseUnlockedNotificationSeen() && TutorialSeen) {
            HideMenuNotificationHint();
            hub().setBaseUnlockedNotificationSeen(true);
            hub().savePlayerData();
        }
    } else if (hub().getBaseUnlockedNotificationSeen() && TutorialSeen) {
        // The order is the priority, since one bubble holds one text: a crate to claim, then a
        // finished building, then a full crystal store.
        if (IsCrateReady()) {
            SetMenuNotificationHint(Localizer::text("BASEMENU_CLAIM"), true);
        } else if (completedSlot >= 0) {
            // A finished building at level 1 is new; above 1 it was upgraded.
            SetMenuNotificationHint(
                Localizer::text(GetBuildingLevelFromSlotId(completedSlot) > 1 ? "BASEMENU_UPGRADED"
                                                                              : "BASEMENU_FINISHED"),
                true);
        } else if (GetGrindedOffline(BuildingResourceType::RESOURCE_CRYSTAL) >=
                   GetMaximumStorageCapacity(BuildingResourceType::RESOURCE_CRYSTAL)) {
            SetMenuNotificationHint(Localizer::text("BASEMENU_CLAIM"), true);
        } else if (completedSlot == -1 && bubbleShown) {
            HideMenuNotificationHint();
        }
    }
    // The frame of the check counts towards the interval. With an interval of 0.5 and frames of
    // 0.1 the countdown starts at 0.4, four frames use it up and the fifth checks again.
    UpdateMenuSpaceBaseHintNextUpdateTime = UpdateMenuSpaceBaseHintDefaultUpdateTime - Time::delta();
}

void BaseController::UpdateBaseInMenuShown() {
    const bool shown = PanelsManager && SpaceBasePanel && PanelsManager->currentActivePanel == SpaceBasePanel;
    setActiveIfAny(SpaceBaseSunWrapper, shown);
    BaseInMenuShown(shown);
}

void BaseController::BaseInMenuShown(bool isShown) {
    // Acts on a change only, and outside the menu mode the drawn base is left where it is.
    if (ControllerMode != BaseControllerMode::MODE_MENU || isShown == SpaceBaseInMenuVisibile) return;
    SpaceBaseInMenuVisibile = isShown;
    // The base is moved away rather than switched off: hidden, its anchor stands at a height of
    // 987.41 instead of -12.59.
    if (const Ref<SceneObject> anchor = object().parent())
        anchor->setPosition(isShown ? kBaseInMenuShownAt : kBaseInMenuShownAt + kBaseInMenuHiddenLift);
}

}  // namespace corvane
