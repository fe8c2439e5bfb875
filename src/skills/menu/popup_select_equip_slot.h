#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class Canvas;
class Image;
class Skill;
class Text;

/// One gear slot of the equip popup: the gear that is in it, and a tap that puts the new gear there.
class EquipSlotButton : public Component {
public:
    static void describe(Type<EquipSlotButton>& type);

    /// None shows an empty slot, which can be chosen all the same.
    void SetSkill(const AssetRef<Skill>& skill);

private:
    static constexpr float kSwayDegrees = 30;
    static constexpr float kSwaySeconds = 0.8f;

    void onEnable() override;
    void onDisable() override;

    Ref<Image> Icon;
    Ref<Text> NameText;
};

/// Asks which of the three gear slots a gear item goes into. The menu behind it takes no taps meanwhile.
class PopupSelectEquipSlot : public Component {
public:
    static void describe(Type<PopupSelectEquipSlot>& type);

    void SetSkill(const AssetRef<Skill>& gear) { skill = gear; }
    void SetMainCanvasRaycaster(Ref<Canvas> canvas) { mainCanvasGraphicRaycaster = canvas; }
    /// The same gear may stand in several slots.
    virtual void equipSkill(int slot);
    void ClosePopup();

    /// After the gear has gone into its slot.
    Event<> SkillEquipped;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    /// In slot order.
    std::vector<Ref<EquipSlotButton>> EquipSlotButtons;
    Ref<Text> SelectSlotText, GearTitle;
    Ref<Canvas> mainCanvasGraphicRaycaster;
    AssetRef<Skill> skill;
};

}  // namespace corvane
