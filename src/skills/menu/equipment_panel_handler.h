#pragma once

#include "skills/menu/skills_panel_handler.h"

namespace corvane {

class PopupSelectEquipSlot;

/// The skill list of gear, which the player puts into the three slots of the hero's HUD.
class EquipmentPanelHandler : public SkillsPanelHandler {
public:
    static void describe(Type<EquipmentPanelHandler>& type);

    void refresh() override;
    bool isSkillEquipped(const Skill& skill) const override;

    /// Asks which slot to put the selected gear in.
    void EquipButtonClicked();

private:
    void onCreate() override;
    void onEnable() override;

    Ref<DisableableButton> EquipButton;
    Ref<corvane::PopupSelectEquipSlot> PopupSelectEquipSlot;
    Ref<SceneObject> EqippedIndicator;
};

}  // namespace corvane
