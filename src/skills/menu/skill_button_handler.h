#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"
#include "skills/cards/skill_picture.h"

namespace corvane {

class Image;
class Material;
class SelectionCircle;
class Skill;
class SizeFitter;
class Text;

/// One button of a skill list: the skill's name and picture, its level and cards, its lock and upgrade badge.
/// A tap selects it.
class SkillButtonHandler : public Component {
public:
    static void describe(Type<SkillButtonHandler>& type);

    /// Redraws only for another skill.
    void SetSkill(const AssetRef<Skill>& newSkill);
    void Refresh();
    const AssetRef<Skill>& GetSkill() const { return skill; }
    bool IsSelected() const { return isSelected; }

    /// Bound to the button: does nothing when already selected.
    void Select();
    /// Selects it whatever its state, and tells the listeners.
    void ForceSelect();
    void Deselect();
    /// For a skill that the viewed hero class cannot use yet.
    void SetButtonGrey();
    void SetEquipped(bool isEquipped);

    Ref<corvane::SelectionCircle> EquippedCircle;
    Ref<corvane::SelectionCircle> SelectionCircle;
    Event<AssetRef<Skill>> SkillSelected;

private:
    static constexpr Color kGrayedOutColor{0.7f, 0.7f, 0.7f, 1};
    /// Wider lock texts are given this width, and wrap.
    static constexpr float kLockedTextMaxWidth = 150;

    void onCreate() override;

    void showProgress(int level, int tokens, int required);
    void showLock();
    void showPicture(bool isLocked);
    void paintPicture(bool isGrey);
    Routine fitLockedText();
    Image& badgeImage() const;

    Ref<Text> NameText, ProgressText, EquippedText, LevelText, LockedText;
    Ref<Image> IconImage, ProgressBarFill, BackgroundImage;
    Ref<SceneObject> UpgradeNotification, ProgressBar, LockParent;
    /// Optional. Holds the skill's template from Prefabs/SkillModels, which then stands in for the icon.
    Ref<SceneObject> ModelStand;

    AssetRef<Skill> skill;
    bool isSelected = false;
    int maxLockedTextDEltaSizeY = 160;
    Ref<SizeFitter> lockedTextContentSizeFitter;
    /// Shared by all buttons.
    AssetRef<Material> grayedOutMaterial;
    AssetRef<Material> grayedOutModelMaterial;
    SkillPicture picture;
};

}  // namespace corvane
