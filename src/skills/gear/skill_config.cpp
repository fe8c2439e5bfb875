#include "skills/gear/skill_config.h"

#include "skills/catalogue/skill.h"
#include "state/game_data.h"

namespace corvane {

void SkillSpecs::describe(Type<SkillSpecs>& type) {
    type.base<IListItem>();
    DESCRIBE_FIELDS(type, duration, activationTime, useSound, skill, baseInstanceCount, baseCooldown);
}

void SkillConfig::onStart() { GameData::Instance()->migrateRankRewards(); }

}  // namespace corvane
