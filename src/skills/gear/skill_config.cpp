/*
 * Turns a gear item's specs into the cooldown and duration in force, mostly by asking its skill
 * for the value of an upgrade.
 */
#include "skills/gear/skill_config.h"

#include "devtools/console/console_manager.h"
#include "skills/catalogue/corvane_skills.h"
#include "state/game_data.h"

namespace corvane {

void SkillSpecs::describe(Type<SkillSpecs>& type) {
    type.base<IListItem>();
    DESCRIBE_FIELDS(type, duration, activationTime, useSound, skill, baseInstanceCount, baseCooldown);
}

float SkillSpecs::getCooldown() const {
    const Ref<ConsoleManager> console = ConsoleManager::Instance();
    // The cheat gives one second rather than none, and a slot still takes its owner's passive cut
    // off that.
    if (console && console->cooldownCheat) return 1;
    return skill->GetSkillValue(skillCatalogue().CooldownUpgrade);
}

float SkillSpecs::getDuration() const {
    const Skill::UpgradeType& upgrade = skillCatalogue().DurationIncreaseUpgrade;
    // The skill's own duration wins, and the field serves only a skill without that upgrade.
    return skill->HasUpgradeType(upgrade) ? skill->GetSkillValue(upgrade) : duration;
}

void SkillConfig::onStart() { GameData::Instance()->migrateRankRewards(); }

}  // namespace corvane
