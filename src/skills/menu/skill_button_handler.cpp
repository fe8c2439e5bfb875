/*
 * Draws one skill of a list from its catalogue entry and the player's level and cards, and reports
 * its selection. A new skill triggers Refresh, which redraws the whole button; the grey look is
 * laid over that and is undone by the next Refresh. Selection runs through a ring and an event,
 * while the equipped mark is a second ring with no part in selection.
 */
#include "skills/menu/skill_button_handler.h"

#include "engine/core/format.h"
#include "engine/data/resources.h"
#include "engine/render/material.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "shell/localization/localizer.h"
#include "skills/catalogue/price_list_config.h"
#include "skills/catalogue/skill.h"
#include "skills/menu/selection_circle.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr Color kUpgradableFill{0.2f, 0.67f, 0.06f, 1};
constexpr Color kCollectingFill{0.1f, 0.5f, 0.8f, 1};
constexpr std::string_view kGreyMaterial = "Materials/UI/UIBlackAndWhiteMaterial";
constexpr std::string_view kGreyModelMaterial = "Materials/GrayMaterialForUI";

}  // namespace

void SkillButtonHandler::describe(Type<SkillButtonHandler>& type) {
    DESCRIBE_FIELDS(type, NameText, ProgressText, EquippedText, LevelText, LockedText, IconImage, ProgressBarFill,
                    BackgroundImage, UpgradeNotification, ProgressBar, LockParent, EquippedCircle, SelectionCircle,
                    ModelStand, maxLockedTextDEltaSizeY);
    DESCRIBE_METHODS(type, Select);
}

void SkillButtonHandler::onCreate() {
    lockedTextContentSizeFitter = LockedText->find<SizeFitter>();
    grayedOutMaterial = Resources::load<Material>(kGreyMaterial);
    grayedOutModelMaterial = Resources::load<Material>(kGreyModelMaterial);
}

void SkillButtonHandler::SetSkill(const AssetRef<Skill>& newSkill) {
    // The exchange stores the new skill and hands back the old one for the comparison. When the
    // level or cards of the same skill change, Refresh has to be called directly.
    if (std::exchange(skill, newSkill) != newSkill) Refresh();
}

void SkillButtonHandler::Refresh() {
    const Ref<GameData> hub = GameData::Instance();
    const int level = hub->getSkillLevel(skill->Id);
    const int tokens = hub->getTokenCount(skill->Id);
    const int required = skill->priceList().getRequiredTokensAtLevel(level);
    const bool isLocked = skill->IsLocked();

    // Takes off the grey that SetButtonGrey may have put on the badge.
    badgeImage().setColor(Color::white());
    NameText->setText(skill->GetName());
    showPicture(isLocked);
    showProgress(level, tokens, required);

    LockParent->setActive(isLocked);
    ProgressText->object().setActive(!isLocked);
    if (isLocked) showLock();

    ProgressBarFill->object().setActive(true);
    // Levels are stored from 0 and shown from 1, so a stored level 0 reads as 1.
    if (!isLocked) LevelText->setText(formatText("{0} {1}", Localizer::text("LVL"), level + 1));
    LevelText->setEnabled(!isLocked);

    ProgressText->setColor(isLocked ? kGrayedOutColor : Color::white());
    ProgressBar->setActive(!isLocked);
}

// With 5 levels, a stored level 4 is the last: the bar is full and the text says so. Below that, 3
// of 10 cards fill the bar to 0.3.
void SkillButtonHandler::showProgress(int level, int tokens, int required) {
    const bool isLastLevel = level + 1 == skill->Levels();
    // With no cards to collect the bar is full rather than undefined.
    const float share = required > 0 ? static_cast<float>(tokens) / static_cast<float>(required) : 1;
    ProgressText->setText(isLastLevel ? Localizer::text("VALUE_MAX") : formatText("{0} / {1}", tokens, required));
    ProgressBarFill->setFillAmount(isLastLevel ? 1 : share);

    // The last level has nothing to upgrade to, so its badge stays off however many cards there
    // are.
    const bool isUpgradable = level < skill->Levels() - 1 && tokens >= required;
    UpgradeNotification->setActive(isUpgradable);
    ProgressBarFill->setColor(isUpgradable ? kUpgradableFill : kCollectingFill);
}

void SkillButtonHandler::showLock() {
    LockedText->setText(skill->IsUnlockedByLevel ? formatText(Localizer::text("LEVEL_PREFIX"), skill->LevelRequirement)
                                                 : Localizer::text(skill->UnlockConditionStringId));
    start(fitLockedText());
}

void SkillButtonHandler::showPicture(bool isLocked) {
    if (ModelStand)
        picture.show(*skill, *IconImage, *ModelStand);
    else
        IconImage->sprite = skill->Icon;
    // Null takes the grey material off again, as the button may show a locked skill first and an
    // unlocked one later.
    IconImage->material = isLocked ? grayedOutMaterial : nullptr;
    IconImage->setColor(isLocked ? kGrayedOutColor : Color::white());
    paintPicture(isLocked);
}

void SkillButtonHandler::paintPicture(bool isGrey) { picture.paint(isGrey ? grayedOutModelMaterial : nullptr); }

Routine SkillButtonHandler::fitLockedText() {
    // The text has just been set, so its width is measured after the frame's layout.
    co_await endOfFrame();
    UiRect& rect = LockedText->uiRect();
    if (rect.width() <= kLockedTextMaxWidth) co_return;
    // Switched off first, as the fitter would otherwise go on sizing the text by its content. A
    // text 200 wide gets 160, and one of 150 or less is left alone. The field used here is a
    // width, despite the Y in its name.
    lockedTextContentSizeFitter->setEnabled(false);
    rect.setWidth(static_cast<float>(maxLockedTextDEltaSizeY));
}

Image& SkillButtonHandler::badgeImage() const {
    // Inactive objects are searched too, because the badge is looked up while it may be hidden.
    return *UpgradeNotification->findInChildren<Image>(Search::InactiveToo);
}

void SkillButtonHandler::Select() {
    if (!isSelected) ForceSelect();
}

void SkillButtonHandler::ForceSelect() {
    SelectionCircle->Select();
    // Set before the event, so listeners already see this button as selected. The ring ignores a
    // repeated Select, but the event is raised each time.
    isSelected = true;
    SkillSelected(skill);
}

void SkillButtonHandler::Deselect() {
    if (!isSelected) return;
    SelectionCircle->Deselect();
    isSelected = false;
}

void SkillButtonHandler::SetButtonGrey() {
    IconImage->material = grayedOutMaterial;
    paintPicture(true);
    for (const Ref<Graphic>& part : std::initializer_list<Ref<Graphic>>{IconImage, ProgressText, &badgeImage()})
        part->setColor(kGrayedOutColor);
    // Hides the fill; Refresh turns it on again.
    ProgressBarFill->object().setActive(false);
}

void SkillButtonHandler::SetEquipped(bool isEquipped) {
    if (isEquipped)
        EquippedCircle->Select();
    else
        EquippedCircle->Deselect();
}

}  // namespace corvane
