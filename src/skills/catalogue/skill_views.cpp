/*
 * Registers the fields of the preview model and of the statistics row.
 */
#include "skills/catalogue/skill_views.h"

#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"

namespace corvane {

// The parameter's type is qualified because the member `Type` hides the template of that name
// inside this struct.
void SkillCorvaneModel::describe(corvane::Type<SkillCorvaneModel>& type) {
    DESCRIBE_FIELDS(type, Type, DefaultSkill, Animator, RobotForClassPrefab, RobotObject, EquippedCorvaneClassMaterial,
                    AdditionalMaterialForLightClass);
}

void SkillStatsContainer::describe(Type<SkillStatsContainer>& type) {
    DESCRIBE_FIELDS(type, skillCurrentText, skillNextText, startWidth, rectTrans, isActive);
}

}  // namespace corvane
