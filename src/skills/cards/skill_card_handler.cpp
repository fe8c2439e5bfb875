/*
 * Draws a skill card in one of three forms: full, without stats, or blank in a rarity's colours.
 * Refresh builds the full form from the skill and the level and tokens in GameData. The other two
 * share its helpers and then switch off the parts they do not need. The price list supplies the
 * dark, medium and light colours, and SkillPicture chooses between icon and model.
 */
#include "skills/cards/skill_card_handler.h"

#include "engine/core/format.h"
#include "engine/render/material.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/localization/localizer.h"
#include "skills/catalogue/price_list_config.h"
#include "skills/catalogue/skill.h"
#include "state/game_data.h"
#include "state/utils.h"

namespace corvane {
namespace {

constexpr Color kUpgradableFill{0.2f, 0.67f, 0.06f, 1};
constexpr Color kCollectingFill{0.1f, 0.5f, 0.8f, 1};

void hide(std::initializer_list<Ref<Component>> parts) {
    // Switches off the whole scene object, not just the text or image on it.
    for (const Ref<Component>& part : parts) part->object().setActive(false);
}

}  // namespace

void SkillCardHandler::describe(Type<SkillCardHandler>& type) {
    DESCRIBE_FIELDS(type, NameText, RarityText, LevelText, ProgressText, AmountText, Icon, ProgressFill, Glow, Border,
                    BorderHighlight1, BorderHighlight2, ClassFrame, ClassIcon, UpgradeProgress, UpgradeArrow,
                    ModelStand, GalacticMaterialShader, Skill, multipleAmount);
}

void SkillCardHandler::setSkill(const AssetRef<corvane::Skill>& skill) {
    // The exchange stores the new skill and returns the old one, so a redraw happens only on a
    // change. Clearing the skill leaves the last drawing, as Refresh returns early.
    if (std::exchange(Skill, skill) != skill) Refresh();
}

void SkillCardHandler::Refresh() {
    if (!Skill) return;
    showIdentity();
    // Must follow showIdentity, whose paintBorder sets the highlight colour that showClass copies
    // to the class frame.
    showClass();
    Border->material = Skill->UpgradePrices == PriceListIds::LIST_PRICE_GALACTIC ? GalacticMaterialShader : nullptr;
    showProgress();
    AmountText->object().setActive(multipleAmount > 0);
    AmountText->setText(formatText("x <size=50>{0}</size>", multipleAmount));
}

void SkillCardHandler::SetSkillNoStats(const AssetRef<corvane::Skill>& skill) {
    Skill = skill;
    showIdentity();
    // Clears the galactic material that an earlier Refresh may have left on the border.
    Border->material = nullptr;
    hideStats();
}

void SkillCardHandler::SetSkillOnlyRarity(const PriceListSpecs& rarity) {
    // Skill is not touched, so a card that never had one stays blank when enabled again: Refresh
    // finds nothing to draw.
    paintBorder(rarity);
    hideStats();
    hide({Icon, NameText, RarityText, Glow});
    ModelStand->setActive(false);
}

void SkillCardHandler::showIdentity() {
    const PriceListSpecs& rarity = Skill->priceList();
    NameText->setText(Skill->GetName());
    RarityText->setText(Skill->GetRarity());
    RarityText->setColor(rarity.mediumColor);
    Glow->object().setActive(rarity.id == PriceListIds::LIST_PRICE_EPIC ||
                             rarity.id == PriceListIds::LIST_PRICE_GALACTIC);
    Glow->setColor(rarity.lightColor);
    paintBorder(rarity);
    showPicture();
}

void SkillCardHandler::showPicture() { picture.show(*Skill, *Icon, *ModelStand); }

void SkillCardHandler::showProgress() {
    const Ref<GameData> hub = GameData::Instance();
    const int level = hub->getSkillLevel(Skill->Id);
    const int tokens = hub->getTokenCount(Skill->Id);
    const int required = Skill->priceList().getRequiredTokensAtLevel(level);
    // Levels count from 0: with 5 levels the last is 4, shown as 5.
    const bool isLastLevel = level == Skill->Levels() - 1;
    const bool hasEnough = tokens >= required;

    LevelText->setText(formatText(Localizer::text("LEVEL_PREFIX"), level + 1));
    ProgressText->setText(isLastLevel ? Localizer::text("VALUE_MAX") : formatText("{0} / {1}", tokens, required));
    // 3 of 10 tokens fill 0.3 of the bar. A requirement of 0 counts as met by 0 tokens, so the
    // division is never reached with a zero divisor.
    ProgressFill->setFillAmount(isLastLevel || hasEnough ? 1
                                                         : static_cast<float>(tokens) / static_cast<float>(required));
    // A level past the last one, as an old save may hold, has nothing left to upgrade either.
    const bool isUpgradable = level < Skill->Levels() - 1 && hasEnough;
    ProgressFill->setColor(isUpgradable ? kUpgradableFill : kCollectingFill);
    UpgradeArrow->setActive(isUpgradable);
}

void SkillCardHandler::showClass() {
    ClassIcon->sprite = GameData::Instance()->GetPlayerClassCardIcon(*Skill);
    ClassFrame->setColor(BorderHighlight2->color());
    // A skill without a class icon shows no frame either.
    ClassFrame->object().setActive(static_cast<bool>(ClassIcon->sprite));
}

void SkillCardHandler::paintBorder(const PriceListSpecs& rarity) {
    Border->setColor(rarity.darkColor);
    BorderHighlight1->setColor(rarity.mediumColor);
    BorderHighlight2->setColor(rarity.lightColor);
}

void SkillCardHandler::hideStats() {
    hide({LevelText, ProgressText, AmountText, ProgressFill});
    UpgradeArrow->setActive(false);
    UpgradeProgress->setActive(false);
}

}  // namespace corvane
