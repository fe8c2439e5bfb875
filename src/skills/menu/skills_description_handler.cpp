/*
 * Writes a skill's name, description and coloured rarity into three texts when the selection
 * changes.
 */
#include "skills/menu/skills_description_handler.h"

#include "engine/core/format.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "shell/localization/localizer.h"
#include "skills/catalogue/price_list_config.h"
#include "skills/catalogue/skill.h"
#include "skills/menu/skill_texts.h"

namespace corvane {

void SkillsDescriptionHandler::describe(Type<SkillsDescriptionHandler>& type) {
    DESCRIBE_FIELDS(type, HeaderText, DescriptionText, StatsText);
}

void SkillsDescriptionHandler::SetSkill(const AssetRef<Skill>& newSkill) {
    // The exchange stores the new skill and hands back the old one for the comparison, so the
    // panel can call this on each refresh without the texts being rebuilt.
    if (std::exchange(skill, newSkill) == newSkill) return;
    HeaderText->setText(skill->GetName());
    DescriptionText->setText(skill->GetDescription());
    StatsText->setText(formatText("{0} <color=#{1}>{2}</color>", Localizer::text("RARITY_TITLE"),
                                  rgbaHex(skill->priceList().mediumColor), skill->GetRarity()));
}

}  // namespace corvane
