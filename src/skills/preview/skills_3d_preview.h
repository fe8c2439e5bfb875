#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "skills/catalogue/skill_views.h"

namespace corvane {

class ObjectInputRotator;
class Renderer;

/// A weapon or gear item, and the model that stands for it.
struct Skill3DModel {
    static void describe(Type<Skill3DModel>& type);

    void Initialize();
    /// `secondMaterial` goes into every slot after a renderer's first.
    void SetMaterial(const AssetRef<Material>& material, const AssetRef<Material>& secondMaterial) const;

    AssetRef<corvane::Skill> Skill;
    Ref<SceneObject> Model;
    std::vector<Ref<Renderer>> renderers;
};

/// Shows a skill in the round: a weapon or gear item as its model, a passive skill on the heroes of the three classes.
class Skills3DPreview : public Component {
public:
    static constexpr int kClasses = 3;

    static void describe(Type<Skills3DPreview>& type);

    /// A locked item is a hologram, unless `likeUnlock`.
    void SetSkill(const AssetRef<Skill>& skill, bool likeUnlock);
    /// The next passive skill shown has every class play its default animation.
    void ResetModelsSkillsOnStart() { resetModelsSkillsOnEnabling = true; }
    void SetInputRotator(Ref<ObjectInputRotator> rotator) { objectInputRotator = rotator; }
    void SetRobotMaterialsActive();
    std::vector<AssetRef<Material>> GetCorvaneModelSkinnedMeshRenderersMaterials(int index) const;

    /// Slots i and i + 3 both show class i. The parent of a slot's animator is what the carousel moves.
    std::vector<SkillCorvaneModel> CorvaneModels;
    int CorvaneClassViewedModelIndex = 0;

private:
    /// What is gathered and copied once for each of `CorvaneModels`.
    struct Slot {
        Ref<Renderer> hero;
        AssetRef<Material> classMaterial;
        AssetRef<Material> robotMaterial;
    };

    void onCreate() override;

    Slot prepareSlot(SkillCorvaneModel& model);
    void showItem(const Skill3DModel& item, bool isUnlocked);
    void showPassive(const AssetRef<Skill>& skill);
    void animateSlot(int index, const AssetRef<Skill>& skill);
    void paintSlot(int index, const Skill& skill);

    std::vector<Skill3DModel> Skill3dModels;
    AssetRef<Material> RobotDefaultMaterial;
    Ref<ObjectInputRotator> objectInputRotator;

    AssetRef<Material> lockedMaterial, unlockedMaterial, additionalUnlockedMaterial, additionalMaterialForLightClass;
    std::vector<Slot> slots;
    bool resetModelsSkillsOnEnabling = false;
};

}  // namespace corvane
