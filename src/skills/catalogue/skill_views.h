#pragma once

#include "engine/scene/component.h"
#include "skills/catalogue/skill.h"

namespace corvane {

class Animator;
class Material;
class Text;

/// What the 3D preview shows for one hero class.
struct SkillCorvaneModel {
    static void describe(corvane::Type<SkillCorvaneModel>& type);

    EPlayerClassType Type = EPlayerClassType::PLAYER_CLASS_STANDARD;
    AssetRef<Skill> DefaultSkill;
    Ref<corvane::Animator> Animator;
    Ref<SceneObject> RobotForClassPrefab;
    Ref<SceneObject> RobotObject;
    AssetRef<Material> EquippedCorvaneClassMaterial;
    AssetRef<Material> AdditionalMaterialForLightClass;
};

/// The parts of one row of upgrade statistics.
class SkillStatsContainer : public Component {
public:
    static void describe(Type<SkillStatsContainer>& type);

    Ref<Text> skillCurrentText;
    Ref<Text> skillNextText;
    float startWidth = 0;
    Ref<SceneObject> rectTrans;
    bool isActive = false;
};

}  // namespace corvane
