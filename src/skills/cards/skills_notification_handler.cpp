#include "skills/cards/skills_notification_handler.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/price_list_config.h"
#include "skills/catalogue/skill.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

constexpr int kHighestShownCount = 9;

}  // namespace

void SkillsNotificationHandler::describe(Type<SkillsNotificationHandler>& type) {
    DESCRIBE_FIELDS(type, SkillsCountText, NotificationObject, skillCategory);
}

void SkillsNotificationHandler::UpdateNotificationStatus() {
    int count = 0;
    for (const auto& [id, skill] : GameData::Instance()->getSkills()->SkillsDictionary) {
        if (Utils::isInArray(skill->Category, skillCategory) && isAvailableForUpgrade(*skill)) ++count;
    }
    SkillsCountText->setText(count > kHighestShownCount ? "9+" : std::to_string(count));
    NotificationObject->setActive(count != 0);
}

/// Counted against the common list's token prices whatever the skill's own list: a rarer skill may show ready while
/// its own price is not yet met.
bool SkillsNotificationHandler::isAvailableForUpgrade(const Skill& skill) {
    const PriceListSpecs* common = PriceListConfig::getSpecs(PriceListIds::LIST_PRICE_COMMON);
    const int level = GameData::Instance()->getSkillLevel(skill.Id);
    return common && level < skill.Levels() - 1 &&
           GameData::Instance()->getTokenCount(skill.Id) >= common->getRequiredTokensAtLevel(level);
}

}  // namespace corvane
