/*
 * Picks a marker index from the slot's level and shows or hides the matching icon as the player's
 * selection moves between slots. The controller's slot-changed event drives the switching in
 * standard mode, and the index survives hiding, so enabling the object brings the same marker
 * back. An index of -1 keeps every marker hidden, whatever event arrives.
 */
#include "base/ui/base_building_small_build_icon_handler.h"

#include "base/controller/base_controller.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/tween/tween.h"

namespace corvane {

void BaseBuildingSmallBuildIconHandler::describe(Type<BaseBuildingSmallBuildIconHandler>& type) {
    DESCRIBE_FIELDS(type, BC, Icons);
    DESCRIBE_STATE(type, SlotId, ActiveIcon);
}

void BaseBuildingSmallBuildIconHandler::onCreate() {
    if (BC) return;
    if (const Ref<SceneObject> found = SceneObject::findByName("BaseController")) BC = found->find<BaseController>();
    if (BC && BC->ControllerMode == BaseControllerMode::MODE_STANDARD)
        BC->OnActiveSlotHaveChangedAction.add(this, &BaseBuildingSmallBuildIconHandler::ActiveSlotHaveChanged);
}

void BaseBuildingSmallBuildIconHandler::onDestroy() {
    if (BC) BC->OnActiveSlotHaveChangedAction.removeOwnedBy(*this);
}

void BaseBuildingSmallBuildIconHandler::onEnable() {
    if (ActiveIcon >= 0) ShowIcon();
}

void BaseBuildingSmallBuildIconHandler::onDisable() { HideIcon(); }

void BaseBuildingSmallBuildIconHandler::SetActiveIconBasedOnLevel(int Level, int MaxLevel) {
    ActiveIcon = 0;
    // With a MaxLevel of 6, level 0 keeps index 0, levels 1 to 5 give 1, and level 6 gives -1
    // below. This method never shows a marker itself; that waits for ShowIcon.
    if (Level >= 1 && Level <= MaxLevel - 1) ActiveIcon = 1;
    if (Level == MaxLevel && Level != 0) {
        ActiveIcon = -1;
        HideIcon();
    }
}

void BaseBuildingSmallBuildIconHandler::ShowIcon() {
    if (ActiveIcon < 0 || ActiveIcon >= std::ssize(Icons) || !Icons[ActiveIcon]) return;
    Icons[ActiveIcon]->setActive(true);
    // The bob starts from the low height, so a marker stopped halfway still swings over the full
    // range from 1 to 2 next time.
    object().setPosition(object().position().withY(kLowHeight));
    tween(object()).moveTo({0, kHighHeight, 0}).onlyY().seconds(kBobSeconds).ease(Ease::Linear).pingPong();
}

void BaseBuildingSmallBuildIconHandler::HideIcon() {
    // Clears the whole list, since the index may have changed after an icon was shown.
    for (const Ref<SceneObject>& icon : Icons) setActiveIfAny(icon, false);
    tween(object()).stop();
}

void BaseBuildingSmallBuildIconHandler::ActiveSlotHaveChanged(int Id) {
    if (Id == SlotId) {
        HideIcon();
    } else {
        ShowIcon();
    }
}

}  // namespace corvane
