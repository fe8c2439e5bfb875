/*
 * Puts a gear item into a slot that the player picks. Enabling the popup fills the slot buttons
 * from the active skills and stops the canvas behind from taking taps; disabling gives the taps
 * back. The gear and the canvas must be set before the popup is enabled, because onEnable uses
 * both.
 */
#include "skills/menu/popup_select_equip_slot.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/localization/localizer.h"
#include "skills/catalogue/skill.h"
#include "skills/gear/skill_config.h"
#include "state/game_data.h"

namespace corvane {

void EquipSlotButton::describe(Type<EquipSlotButton>& type) { DESCRIBE_FIELDS(type, Icon, NameText); }

void EquipSlotButton::SetSkill(const AssetRef<Skill>& skill) {
    // An empty slot can be chosen all the same; it only has nothing to show.
    Icon->object().setActive(static_cast<bool>(skill));
    if (!skill) {
        NameText->setText(Localizer::text("EMPTY_SLOT"));
        return;
    }
    Icon->sprite = skill->Icon;
    NameText->setText(skill->GetName());
}

void EquipSlotButton::onEnable() {
    // Starts at one end of the swing, so that the ping-pong runs evenly between -30 and 30
    // degrees.
    Icon->object().setLocalRotation(Quat::euler({0, 0, -kSwayDegrees}));
    tween(Icon).rotateTo({0, 0, kSwayDegrees}).local().seconds(kSwaySeconds).ease(Ease::InOutSine).pingPong();
}

void EquipSlotButton::onDisable() { tween(Icon).stop(); }

void PopupSelectEquipSlot::describe(Type<PopupSelectEquipSlot>& type) {
    DESCRIBE_FIELDS(type, EquipSlotButtons, SelectSlotText, GearTitle);
    DESCRIBE_METHODS(type, ClosePopup);
}

void PopupSelectEquipSlot::onCreate() {
    for (int slot = 0; slot < static_cast<int>(EquipSlotButtons.size()); ++slot) {
        // The slot number is captured by value, so each button keeps its own after the loop has
        // moved on.
        EquipSlotButtons[slot]->findInChildren<Button>()->onClick.add(this, [this, slot] { equipSkill(slot); });
    }
}

void PopupSelectEquipSlot::onEnable() {
    const Ref<GameData> hub = GameData::Instance();
    const auto& equipped = hub->getActiveSkills();
    for (std::size_t slot = 0; slot < EquipSlotButtons.size(); ++slot) {
        // An id without specs shows as an empty slot. There must be an active skill entry for each
        // button, as at() throws otherwise.
        const SkillSpecs* row = SkillConfig::getSpecs(equipped.at(slot));
        EquipSlotButtons[slot]->SetSkill(row ? row->skill : nullptr);
    }
    GearTitle->setText(skill->GetName());
    SelectSlotText->setText(Localizer::text("EQUIP_GEAR_DESCRIPTION"));
    hub->setAndroidBackButtonAction({this, &PopupSelectEquipSlot::ClosePopup});
    mainCanvasGraphicRaycaster->takesTaps = false;
}

void PopupSelectEquipSlot::onDisable() {
    if (mainCanvasGraphicRaycaster) mainCanvasGraphicRaycaster->takesTaps = true;
}

void PopupSelectEquipSlot::equipSkill(int slot) {
    const Ref<GameData> hub = GameData::Instance();
    hub->setActiveSkill(slot, SkillConfig::getIdByStringId(skill->AssociatedSpecsId));
    hub->savePlayerData();
    ClosePopup();
    // Raised last, so listeners find the gear stored and saved and the popup closed.
    SkillEquipped();
}

void PopupSelectEquipSlot::ClosePopup() {
    GameData::Instance()->setAndroidBackButtonAction({});
    object().setActive(false);
}

}  // namespace corvane
