/*
 * Builds a button for each listed skill, keeps one skill selected and redraws the panel around it.
 * A button's SkillSelected event reaches onSkillSelected, which stores the skill and calls
 * refresh. As refresh reads selectedSkill and GameData anew, calling it again is enough to show a
 * change such as a purchase. onCreate has to make the buttons and scrollContent before the other
 * steps use them, and a skill has to be selected before the first refresh.
 */
#include "skills/menu/skills_panel_handler.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "rewards/trophies/corvane_trophies.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/localization/localizer.h"
#include "skills/catalogue/price_list_config.h"
#include "skills/catalogue/skill.h"
#include "skills/menu/selection_circle.h"
#include "skills/menu/skill_button_handler.h"
#include "skills/menu/skill_texts.h"
#include "skills/menu/skill_upgrade_popup.h"
#include "skills/menu/skill_upgrade_stats_handler.h"
#include "skills/menu/skills_description_handler.h"
#include "skills/preview/skills_3d_preview.h"
#include "skills/preview/skills_3d_preview_manager.h"
#include "state/game_data.h"
#include "ui/buttons/disableable_button.h"
#include "ui/menu/top_bar/currency_display.h"
#include "ui/motion/object_input_rotator.h"

namespace corvane {

void SkillsPanelHandler::describe(Type<SkillsPanelHandler>& type) {
    DESCRIBE_FIELDS(type, SkillsDescriptionHandler, ButtonTemplate, DisplayedSkills, SkillUpgradeStats,
                    DisableableButtons, SkillUpgradePopup, Skills3dManager, ObjectInputRotator, UpgradeButtonText,
                    UpgradeNotification, LockedSkillPanel, LockedSkillInfo, UnlockCost, UnlockButton,
                    ConstantNumberOfVisibleSkills);
    DESCRIBE_METHODS(type, UpgradeButtonClicked, UnlockSkillClicked);
}

void SkillsPanelHandler::DisplayedSkillsOrdering() { orderByLevelRequirement(DisplayedSkills); }

void SkillsPanelHandler::orderByLevelRequirement(std::span<AssetRef<Skill>> skills) {
    // Levels 5, 2, 5 become 2, 5, 5, with the two fives still in the order they were listed.
    std::ranges::stable_sort(skills, {}, [](const AssetRef<Skill>& skill) { return skill->LevelRequirement; });
}

void SkillsPanelHandler::onCreate() {
    // The sort comes first because the buttons are made in list order.
    DisplayedSkillsOrdering();
    createButtons();
    // The list must hold at least one skill, as front() of an empty vector is undefined.
    const AssetRef<Skill>& first = DisplayedSkills.front();
    // refresh calls Refresh on each row before refreshStats assigns the selected skill, so the
    // rows need some skill from the start.
    for (const Ref<SkillUpgradeStatsHandler>& row : SkillUpgradeStats)
        row->SetSkillUpgrade(first, first->firstUpgradeType(), true);
    sizeContent();
    start(delayedInit());
}

void SkillsPanelHandler::createButtons() {
    scrollContent = ButtonTemplate->object().parent()->find<UiRect>();
    for (const AssetRef<Skill>& skill : DisplayedSkills) {
        // The first skill takes the template itself, so no spare button is left in the row.
        const Ref<SkillButtonHandler> button =
            skillButtonHandlers.empty() ? ButtonTemplate : instantiate(ButtonTemplate, &scrollContent->object());
        button->SetSkill(skill);
        button->object().setName(skill->Id);
        button->SkillSelected.add(this, &SkillsPanelHandler::onSkillSelected);
        skillButtonHandlers.push_back(button);
    }
}

void SkillsPanelHandler::sizeContent() {
    const RowLayout& row = *scrollContent->find<RowLayout>();
    // With 5 buttons of width 100, paddings of 10 and a spacing of 8, the content is 20 + 500 + 32
    // = 552 wide: there is one gap fewer than there are buttons.
    const int count =
        ConstantNumberOfVisibleSkills >= 1 ? ConstantNumberOfVisibleSkills : static_cast<int>(DisplayedSkills.size());
    const float buttonWidth = ButtonTemplate->find<UiRect>()->width();
    scrollContent->setWidth(row.padding().left + row.padding().right + buttonWidth * static_cast<float>(count) +
                            row.spacing() * static_cast<float>(count - 1));
}

Routine SkillsPanelHandler::delayedInit() {
    // The widths are compared only at the end of the frame, not while the panel is still being
    // created.
    co_await endOfFrame();
    const float viewWidth = scrollContent->parentRect()->width();
    if (viewWidth < scrollContent->width()) co_return;
    isScrollDisabled = true;
    findInChildren<ScrollView>()->setEnabled(false);
    // Half of the free width goes to the left: a view of 800 and a content of 552 give an offset
    // of 124.
    scrollContent->setAnchoredPosition({(viewWidth - scrollContent->width()) * 0.5f, 0});
}

void SkillsPanelHandler::onStart() {
    // refresh dereferences selectedSkill, so the selection comes before it.
    selectDefaultSkill();
    isInitialized = true;
    refresh();
}

void SkillsPanelHandler::onSkillSelected(const AssetRef<Skill>& skill) {
    selectedSkill = skill;
    refresh();
}

void SkillsPanelHandler::onEnable() {
    // Before onStart has run, the selection is left to onStart; later enablings go back to the
    // default skill.
    if (isInitialized) selectDefaultSkill();
    // A scrolling list returns to its start, while a centred one keeps the offset from
    // delayedInit.
    if (!isScrollDisabled) scrollContent->setAnchoredPosition({});
}

void SkillsPanelHandler::onDisable() {
    // Without a GameData instance the popup is left alone.
    if (GameData::Instance() && SkillUpgradePopup->object().isActive()) SkillUpgradePopup->ClosePopup();
}

void SkillsPanelHandler::selectDefaultSkill() {
    for (const Ref<SkillButtonHandler>& button : skillButtonHandlers) {
        // Buttons hidden for the viewed class are passed over; if none is active, the selection
        // stays as it was.
        if (!button->object().isActive()) continue;
        button->ForceSelect();
        return;
    }
}

void SkillsPanelHandler::refresh() {
    const bool isLocked = selectedSkill->IsLocked();
    refreshButtons();
    for (const Ref<SkillUpgradeStatsHandler>& row : SkillUpgradeStats) row->Refresh();
    SkillsDescriptionHandler->SetSkill(selectedSkill);
    refreshStats();
    for (const Ref<SkillButtonHandler>& button : skillButtonHandlers) {
        if (button->GetSkill() != selectedSkill) button->Deselect();
    }
    for (const Ref<DisableableButton>& button : DisableableButtons) button->SetState(!isLocked);
    refreshUpgradeButton();

    preview().SetInputRotator(ObjectInputRotator);
    preview().SetSkill(selectedSkill, false);

    LockedSkillPanel->setActive(isLocked);
    if (isLocked) showLockedSkillInfo(selectedSkill);
}

void SkillsPanelHandler::refreshButtons() {
    const Ref<GameData> hub = GameData::Instance();
    // This is the class viewed in the preview, which need not be the equipped one. The index is
    // used on CorvaneModels and on PlayerClassesAndSkills, so both must list the classes in the
    // same order.
    const int viewed = preview().CorvaneClassViewedModelIndex;
    const EPlayerClassType viewedType = preview().CorvaneModels.at(viewed).Type;
    const bool isViewedClassLocked = hub->PlayerClassesAndSkills.at(viewed).PlayerClassSkill->IsLocked();

    for (const Ref<SkillButtonHandler>& button : skillButtonHandlers) {
        const Skill& skill = *button->GetSkill();
        const bool isClassLimited = skill.LimitedToClass != EPlayerClassType::PLAYER_CLASS_UNASSIGNED;
        const bool isShown = !isClassLimited || skill.LimitedToClass == viewedType;
        button->object().setActive(isShown);
        if (!isShown) continue;
        button->Refresh();
        button->SetEquipped(false);
        // A skill that is itself unlocked still turns grey when it is limited to a class that is
        // locked.
        if (skill.IsLocked() || (isClassLimited && isViewedClassLocked)) button->SetButtonGrey();
    }
}

void SkillsPanelHandler::refreshStats() {
    const std::vector<SkillUpgrade>& upgrades = selectedSkill->GetSkillUpgrades();
    for (std::size_t i = 0; i < SkillUpgradeStats.size(); ++i) {
        SkillUpgradeStatsHandler& row = *SkillUpgradeStats[i];
        // Four rows and two upgrades leave the last two rows hidden. Upgrades beyond the number of
        // rows are not shown.
        row.object().setActive(i < upgrades.size());
        if (i < upgrades.size()) row.SetSkillUpgrade(selectedSkill, upgrades[i].UpgradeType, true);
    }
}

void SkillsPanelHandler::refreshUpgradeButton() {
    const Ref<GameData> hub = GameData::Instance();
    const int level = hub->getSkillLevel(selectedSkill->Id);
    // Levels count from 0: with 10 levels the last is 9, so level 8 can still be raised and level
    // 9 cannot.
    const bool isBelowLastLevel = level < selectedSkill->Levels() - 1;
    const bool hasTokens =
        hub->getTokenCount(selectedSkill->Id) >= selectedSkill->priceList().getRequiredTokensAtLevel(level);

    UpgradeButtonText->object().parent()->parent()->setActive(true);
    const bool offersUpgrade = isBelowLastLevel && hasTokens && !selectedSkill->IsLocked();
    UpgradeButtonText->setText(Localizer::text(offersUpgrade ? "BUTTON_UPGRADE" : "INFO"));
    // The badge tells of the cards even while the lock keeps them from use.
    UpgradeNotification->setActive(isBelowLastLevel && hasTokens);
}

void SkillsPanelHandler::showLockedSkillInfo(const AssetRef<Skill>& skill) {
    // The level condition wins when a skill has both flags set.
    if (skill->IsUnlockedByLevel) {
        LockedSkillInfo->setText(unlockLevelText(*skill));
    } else if (skill->IsUnlockedByTrophies) {
        const CollectionsReward reward = GameData::Instance()->getTrophies()->GetRewardInformations(skill);
        std::string tier = reward.tier->NameId;
        // The translation key carries the tier without its prefix: TROPHY_GOLD would lead to
        // WEAPON_TROPHY_REQUIRED_GOLD. A name without the prefix is used whole.
        if (tier.starts_with("TROPHY_")) tier.erase(0, std::string_view("TROPHY_").size());
        LockedSkillInfo->setText(formatText(Localizer::text("WEAPON_TROPHY_REQUIRED_" + tier),
                                            rgbaHex(reward.tier->TextColor), reward.amount));
    } else {
        LockedSkillInfo->setText(unlockConditionText(*skill));
    }
    UnlockButton->setActive(skill->BuyCost != 0);
    UnlockCost->SetDisplayedCurrency(skill->BuyCurrency, skill->BuyCost);
}

void SkillsPanelHandler::UnlockSkillClicked() {
    // A copy of the reference, so that the report names the skill that was paid for even if the
    // redraw changes the selection.
    const AssetRef<Skill> bought = selectedSkill;
    if (!buySkill(bought)) return;
    refresh();
    // The call is virtual, so a panel that overrides it treats the bought skill like one just
    // selected.
    onSkillSelected(selectedSkill);
    sendUnlockPurchase(*bought);
}

bool SkillsPanelHandler::buySkill(const AssetRef<Skill>& skill) {
    const Ref<GameData> hub = GameData::Instance();
    // A currency other than HC is paid in coins.
    const bool inGems = skill->BuyCurrency == "HC";
    const int balance = inGems ? hub->getGems() : hub->getCoins();
    // With a price of 500 and a balance of 320, a shortage of 180 is raised and nothing is spent
    // or recorded.
    if (balance < skill->BuyCost) {
        if (inGems)
            hub->notEnoughGemsForPurchase(skill->BuyCost - balance);
        else
            hub->notEnoughCoinsForPurchase(skill->BuyCost - balance);
        return false;
    }
    if (inGems)
        hub->spendGems(skill->BuyCost);
    else
        hub->spendCoins(skill->BuyCost);
    hub->AddBoughtSkillId(skill->Id);
    hub->AddBoughtBefourUnlockSkillId(skill->Id);
    // Saving comes last, so that the payment and both records are in place when the data is
    // written.
    hub->savePlayerData();
    return true;
}

void SkillsPanelHandler::sendUnlockPurchase(const Skill& skill) {
    AnalyticsManager::SendPurchase(skill.Category->ResourcePrefix + skill.Id + "_Unlock",
                                   skill.BuyCurrency == "HC" ? "HC" : "SC", skill.BuyCost, 1);
}

void SkillsPanelHandler::UpgradeButtonClicked() {
    // Lock, level and cards are not checked here; they only change the button's label between
    // upgrade and info.
    SkillUpgradePopup->object().setActive(true);
    SkillUpgradePopup->SetSkill(selectedSkill);
    SkillUpgradePopup->SetPanelToRefresh(this);
}

Ref<SceneObject> SkillsPanelHandler::GetSkillButton(const AssetRef<Skill>& skill) const {
    // Hidden buttons are searched as well, so the object returned may be inactive.
    for (const Ref<SkillButtonHandler>& button : skillButtonHandlers) {
        if (button->GetSkill() == skill) return &button->object();
    }
    return {};
}

void SkillsPanelHandler::showEquipState(DisableableButton& equipButton, SceneObject& equippedIndicator) const {
    const bool isEquipped = isSkillEquipped(*selectedSkill);
    equipButton.object().setActive(!isEquipped);
    equippedIndicator.setActive(isEquipped);
    equipButton.SetState(!isEquipped && !selectedSkill->IsLocked());
}

Skills3DPreview& SkillsPanelHandler::preview() const { return *Skills3dManager->Skills3DPreview; }

// The base panel equips nothing. An override changes what showEquipState shows.
bool SkillsPanelHandler::isSkillEquipped(const Skill&) const { return false; }

}  // namespace corvane
