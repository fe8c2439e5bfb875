#pragma once

#include <vector>

#include "skills/menu/skills_panel_handler.h"
#include "skills/weapons/weapon_ids.h"

namespace corvane {

class ScrollToObjectHandler;
class SoundClip;
class SoundSource;

/// The skill list of weapons, where the player also chooses the hero's gun.
class WeaponsPanelHandler : public SkillsPanelHandler {
public:
    static void describe(Type<WeaponsPanelHandler>& type);

    void refresh() override;
    bool isSkillEquipped(const Skill& skill) const override;

    void EquipButtonClicked();
    /// Nothing while sound is off, or for a weapon without a clip.
    void PlayWeaponEquipSound(WeaponIds id);
    void scrollToIndex(int index);

private:
    void onEnable() override;
    void selectDefaultSkill() override;

    Ref<DisableableButton> EquipButton;
    Ref<SceneObject> EqippedIndicator;
    Ref<ScrollToObjectHandler> ScrollToObject;
    /// By weapon, in the order of `kWeaponsWithSounds`.
    std::vector<AssetRef<SoundClip>> WeaponEquipSounds;
    /// The panel's own, when unset.
    Ref<SoundSource> WeaponEquipAudioSource;
};

}  // namespace corvane
