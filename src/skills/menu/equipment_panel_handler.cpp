/*
 * Adds equipping to the skill list it builds on: a button opens the slot popup for the selected
 * gear, and the popup's `SkillEquipped` event brings control back to `refresh`, which updates the
 * button and the indicator. The overrides run the base panel's version first.
 */
#include "skills/menu/equipment_panel_handler.h"

#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "shell/analytics/analytics_manager.h"
#include "skills/catalogue/skill.h"
#include "skills/menu/popup_select_equip_slot.h"
#include "state/game_data.h"
#include "ui/buttons/disableable_button.h"

namespace corvane {

void EquipmentPanelHandler::describe(Type<EquipmentPanelHandler>& type) {
    type.base<SkillsPanelHandler>();
    DESCRIBE_FIELDS(type, EquipButton, PopupSelectEquipSlot, EqippedIndicator);
    DESCRIBE_METHODS(type, EquipButtonClicked);
}

void EquipmentPanelHandler::onCreate() {
    SkillsPanelHandler::onCreate();
    PopupSelectEquipSlot->SetMainCanvasRaycaster(Canvas::rootOf(object()));
    PopupSelectEquipSlot->SkillEquipped.add(this, &EquipmentPanelHandler::refresh);
}

void EquipmentPanelHandler::onEnable() {
    SkillsPanelHandler::onEnable();
    AnalyticsManager::SendEvent("menu_enterGear", "event");
    AnalyticsManager::UpdateUserProperties();
}

void EquipmentPanelHandler::refresh() {
    SkillsPanelHandler::refresh();
    // A refresh may come before the panel is initialized, and then the equip state is left alone.
    if (isInitialized) showEquipState(*EquipButton, *EqippedIndicator);
}

bool EquipmentPanelHandler::isSkillEquipped(const Skill& skill) const {
    for (const SkillIds id : GameData::Instance()->getActiveSkills()) {
        // Matched by the enumerator's name, so renaming a `SkillIds` value without the specs id
        // would make its gear count as not equipped.
        if (skill.AssociatedSpecsId == enumName(id)) return true;
    }
    return false;
}

void EquipmentPanelHandler::EquipButtonClicked() {
    // The skill is handed over first, so the popup has it by the time it is switched on.
    PopupSelectEquipSlot->SetSkill(selectedSkill);
    PopupSelectEquipSlot->object().setActive(true);
}

}  // namespace corvane
