/*
 * Fills the box for one locked skill: the text depends on what unlocks it, and the price decides
 * whether the buy button stays. The click action is set separately through `SetActionOnClick`.
 */
#include "skills/menu/locked_skill_handler.h"

#include "engine/core/format.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/trophies/corvane_trophies.h"
#include "shell/localization/localizer.h"
#include "skills/catalogue/skill.h"
#include "skills/menu/skill_texts.h"
#include "state/game_data.h"

namespace corvane {

void LockedSkillHandler::describe(Type<LockedSkillHandler>& type) {
    DESCRIBE_FIELDS(type, HCSprite, SCSprite, AmountText, Icon, UnlockButton, LockedSkillInfo);
}

void LockedSkillHandler::onCreate() {
    rectTransform = find<UiRect>();
    // Taken before `SetLockedSkill` can change the height.
    startSize = rectTransform->size();
}

void LockedSkillHandler::SetLockedSkill(const AssetRef<Skill>& skill) {
    if (!skill->IsLocked()) return;
    // Switched on again first, because an earlier skill without a price may have left it off.
    UnlockButton->object().setActive(true);
    // The level condition wins when a skill carries both flags.
    if (skill->IsUnlockedByLevel) {
        LockedSkillInfo->setText(unlockLevelText(*skill));
        rectTransform->setSize(startSize);
    } else if (skill->IsUnlockedByTrophies) {
        const CollectionsReward reward = GameData::Instance()->getTrophies()->GetRewardInformations(skill);
        const std::string tierName =
            "<color=#" + rgbaHex(reward.tier->TextColor) + ">" + Localizer::text(reward.tier->NameId) + "</color>";
        LockedSkillInfo->setText(formatText(Localizer::text("LOCKEDBY_TROPHY"), tierName, reward.amount));
    } else {
        LockedSkillInfo->setText(unlockConditionText(*skill));
    }
    // No price means not for sale, so the box is fitted to its text: a text 50 high gives a box of
    // 80.
    if (skill->BuyCost == 0) {
        rectTransform->setHeight(LockedSkillInfo->uiRect().height() + kInfoPadding);
        UnlockButton->object().setActive(false);
    }
    SetDisplayedCurrency(skill->BuyCurrency, skill->BuyCost);
}

void LockedSkillHandler::SetActionOnClick(Callback<> action) {
    // Without this, a box used again for another skill would run the former action too.
    UnlockButton->onClick.clear();
    UnlockButton->onClick.add(std::move(action));
}

void LockedSkillHandler::SetDisplayedCurrency(std::string_view currencyId, int amount) {
    Icon->sprite = currencyId == "HC" ? HCSprite : SCSprite;
    AmountText->setText(std::to_string(amount));
}

}  // namespace corvane
