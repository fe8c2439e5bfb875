#include "skills/cards/skills_notification_handler.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "skills/catalogue/corvane_skills.h"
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

bool SkillsNotificationHandler::isAvailableForUpgrade(const Skill& skill) { return skill.CanSkillBeUpgraded(); }

}  // namespace corvane
