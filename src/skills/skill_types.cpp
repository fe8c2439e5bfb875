#include "skills/skill_types.h"

#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/price_list_config.h"
#include "skills/catalogue/skill_group_config.h"
#include "skills/catalogue/skill_views.h"
#include "skills/classes/player_class.h"
#include "skills/classes/player_skills_data.h"
#include "skills/weapons/weapon_config.h"

namespace corvane {

void registerSkillTypes() {
    registerTypes<CorvaneSkills, Skill, SkillCategory, SkillUpgradeType, PriceListConfig, SkillGroupConfig,
                  SkillStatsContainer>();
    registerTypes<PlayerClass, PlayerSkillsData>();
    registerTypes<WeaponConfig, ConstSystem, CurveSystem>();
}

}  // namespace corvane
