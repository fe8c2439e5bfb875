/*
 * Registers the fields of a hero class and of a class table row, which joins the class to its hero
 * skill and robot skill.
 */
#include "skills/classes/player_class.h"

#include "engine/animation/animator_controller.h"
#include "engine/scene/describe.h"
#include "engine/ui/sprite.h"
#include "skills/catalogue/skill.h"
#include "skills/classes/player_class_and_skill_config.h"

namespace corvane {

// Inside this class the plain name `Type` means the member, so the template needs its namespace.
void PlayerClass::describe(corvane::Type<PlayerClass>& type) {
    DESCRIBE_FIELDS(type, Type, ClassName, SkillNamePrefix, AnimationController, ModelName, WeaponModelPosition,
                    WeaponModelRotationOffset, WeaponModelShotgunRotationOffset, WeaponModelScale, CardIcon);
}

void PlayerClassAndSkillConfig::describe(Type<PlayerClassAndSkillConfig>& type) {
    DESCRIBE_FIELDS(type, PlayerClass, PlayerClassSkill, RobotClassSkill);
}

}  // namespace corvane
