/*
 * Registers a group row's base and its list of gear ids.
 */
#include "skills/catalogue/skill_group_config.h"

namespace corvane {

void SkillGroupSpecs::describe(Type<SkillGroupSpecs>& type) {
    type.base<IListItem<SkillGroupIds>>();
    DESCRIBE_FIELDS(type, skills);
}

}  // namespace corvane
