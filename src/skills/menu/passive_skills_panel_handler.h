#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/vector.h"
#include "engine/scene/routine.h"
#include "skills/classes/player_class_type.h"
#include "skills/menu/skills_panel_handler.h"

namespace corvane {

/// The passive skills, under a carousel of the three hero classes. The list shows the passives that every class has
/// and those of the viewed class; the panel offers to buy the viewed class, or to make it the hero's.
class PassiveSkillsPanelHandler : public SkillsPanelHandler {
public:
    static constexpr int kClasses = 3;
    static constexpr int kCarouselSlots = 2 * kClasses;

    static void describe(Type<PassiveSkillsPanelHandler>& type);

    void onSkillSelected(const AssetRef<Skill>& skill) override;
    void refresh() override;
    bool isSkillEquipped(const Skill& skill) const override;
    /// Buys the viewed class while it is locked, and otherwise the selected skill.
    void UnlockSkillClicked() override;

    /// Turn the carousel one class on, or back.
    void NextCorvane();
    void PreviousCorvane();
    /// The arrows: as above, with a click.
    void NextCorvaneClicked();
    void PreviousCorvaneClicked();
    void EquipClassButtonClicked();
    /// For callers outside the panel.
    void RefreshSkills();

    /// Lays the carousel out for the viewed class, at once or over a quarter of a second.
    void RepositionCorvaneModels(bool animate);
    /// Each slot moves to where the slot before it stood.
    void PositionArrayShiftRight();
    /// Each slot moves to where the slot after it stood.
    void PositionArrayShiftLeft();

    int viewedClass() const { return CurrentlyViewedCorvaneModel; }

private:
    void DisplayedSkillsOrdering() override;
    void onEnable() override;
    void onDisable() override;
    void selectDefaultSkill() override;

    Routine ModelsPositionAnimating(float seconds);
    void view(int heroClass);
    /// Selects the viewed class's own skill and redraws, twice: the buttons that the first redraw shows may change
    /// what the second selects.
    void showViewedClass();
    const AssetRef<Skill>& viewedClassSkill() const;
    SceneObject& carouselSlot(int index) const;
    void setBobbing(bool isOn) const;
    void popEquippedModels();

    int CurrentlyViewedCorvaneModel = 0;
    /// Where the preview's camera stands while this panel is shown.
    Vec3 SkillsCameraPositionOverride;
    /// The places of the six carousel slots while the middle class is viewed.
    std::vector<Vec3> AllCorvaneModelPositions;
    Ref<SceneObject> LeftNavigationButton, RightNavigationButton;
    Ref<DisableableButton> EquipButton;
    /// With a text.
    Ref<SceneObject> EquippedIndicator;
    /// Each class's own skill, in the order of the class table.
    std::vector<AssetRef<Skill>> CorvaneClassSkills;
    Ref<Text> UnlockButtonText;

    Vec3 SkillsCameraPosition;
    std::array<Vec3, kCarouselSlots> CurrentPositions{};
    std::array<Vec3, kCarouselSlots> GotoPositions{};
    std::string originalUnlockButtonText = "UNLOCK_NOW_FOR";
    std::string classUnlockButtonText = "UNLOCK_CLASS";
    RoutineHandle corvaneModelsAnimationRoutine;
    /// The class just equipped, whose models pop at the next redraw.
    EPlayerClassType modelToScale = EPlayerClassType::PLAYER_CLASS_UNASSIGNED;
};

}  // namespace corvane
