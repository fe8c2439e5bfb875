#pragma once

#include <string>
#include <vector>

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class DelayedButton;
class DisableableButton;
class LevelUpRewardPanel;
class Skill;
class SkillCardHandler;
class SkillUpgradeStatsHandler;
class SkillsPanelHandler;
class Text;
class TopBarHandler;
class XpToTopbarTransportHandler;

/// The window over a skill list where the player spends cards and coins on the next level of a skill, for XP. A
/// rewarded video makes the upgrade free below a remote level, and from there on cuts its price.
class SkillUpgradePopup : public Component {
public:
    static void describe(Type<SkillUpgradePopup>& type);

    /// Does nothing for the skill already shown.
    void SetSkill(const AssetRef<Skill>& newSkill);
    /// The panel refreshes after each upgrade.
    void SetPanelToRefresh(Ref<SkillsPanelHandler> panel) { panelToRefresh = panel; }

    void UpgradeSkillClicked() { UpgradeSkill(false); }
    void Upgrade4AdButtonClicked();
    void ClosePopup();

    void refresh();
    void Upgrade4AdButtonUpdate(int level, bool canUpgrade, bool isMaxLevel);
    /// Spends the cards and the price (none when `forFree`), raises the level and gives the XP.
    void UpgradeSkill(bool forFree);
    void OnRewardedVideoEnded(bool success);
    std::string PopupLocationForSuccessEvent() const;
    /// Counts the price text down from one price to the other, with a looping sound.
    Routine PriceDropAnimation(int startPrice, int endPrice, float seconds);
    /// Reads the level, cards and price before the upgrade changes them.
    void sendEventSkillsUpgrade() const;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    int priceToPay() const;
    void showPrice(int price);
    void stopPriceDrop();
    void launchFireworks();
    DelayedButton& upgradeButtonPress() const;

    Ref<Text> HeaderText;
    std::vector<Ref<SkillUpgradeStatsHandler>> SkillUpgradeStats;
    Ref<Text> UpgradeCostText;
    Ref<Text> XPAmountText;
    Ref<SceneObject> XPUpgradeAmount;
    Ref<SceneObject> MaxLevelSkillIndicator;
    /// With a `DelayedButton` on its object.
    Ref<DisableableButton> UpgradeButton;
    Ref<DisableableButton> Upgrade4AdButton;
    Ref<Text> Upgrade4AdButtonTextRef;
    Ref<SceneObject> CardHolder;
    Ref<SceneObject> SkillCardPrefab;
    Ref<corvane::LevelUpRewardPanel> LevelUpRewardPanel;

    Ref<SkillCardHandler> skillCard;
    AssetRef<Skill> skill;
    Ref<SkillsPanelHandler> panelToRefresh;
    Ref<XpToTopbarTransportHandler> XpTransportHandler;
    int Upgrade4AdTresholdLevel = -1;
    int Upgrade4AdPercentageDrop = 0;
    RoutineHandle PriceDropRoutine;
    Ref<TopBarHandler> TopBarHandlerRef;
};

}  // namespace corvane
