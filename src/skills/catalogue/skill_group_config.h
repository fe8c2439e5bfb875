/*
 * Ties a group id to a list of gear ids, in rows that a list configuration holds under that id.
 */
#pragma once

#include <vector>

#include "skills/gear/skill_ids.h"
#include "state/config/list_config.h"

namespace corvane {

CORVANE_ENUM(SkillGroupIds, GROUP_GRENADES, GROUP_WEAPONS, GROUP_TURRETS, GROUP_SUPERS);

struct SkillGroupSpecs : IListItem<SkillGroupIds> {
    static void describe(Type<SkillGroupSpecs>& type);

    std::vector<SkillIds> skills;
};

/// Gear items by family.
class SkillGroupConfig : public ListConfig<SkillGroupSpecs, SkillGroupIds> {};

}  // namespace corvane
