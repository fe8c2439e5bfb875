#pragma once

#include <span>
#include <vector>

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class CurrencyDisplay;
class DisableableButton;
class ObjectInputRotator;
class Skill;
class SkillButtonHandler;
class SkillUpgradePopup;
class SkillUpgradeStatsHandler;
class Skills3DPreview;
class Skills3DPreviewManager;
class SkillsDescriptionHandler;
class Text;
class UiRect;

/// A menu panel that lists weapons, gear or passive skills in a sideways row of buttons, and shows the selected one:
/// its description and values, its model, its lock and what unlocks it, and the button to upgrade it.
class SkillsPanelHandler : public Component {
public:
    static void describe(Type<SkillsPanelHandler>& type);

    // The steps that the weapons, gear and passive panels may change, in the order in which a panel meets them.
protected:
    /// By unlock level, keeping the designer's order among equals.
    virtual void DisplayedSkillsOrdering();
    void onCreate() override;
    /// Centres a list that fits in its view, and stops it from scrolling.
    virtual Routine delayedInit();
    /// Selects the default skill and draws the panel for the first time.
    void onStart() override;

public:
    /// Subscribed to every list button.
    virtual void onSkillSelected(const AssetRef<Skill>& skill);

protected:
    void onEnable() override;
    void onDisable() override;
    virtual void selectDefaultSkill();

public:
    /// Redraws the list, the values, the description, the lock and the preview.
    virtual void refresh();
    virtual bool isSkillEquipped(const Skill& skill) const;
    /// Buys the selected skill at its price.
    virtual void UnlockSkillClicked();

    /// Opens the upgrade popup on the selected skill.
    void UpgradeButtonClicked();
    /// The first list button that shows the skill, or none.
    Ref<SceneObject> GetSkillButton(const AssetRef<Skill>& skill) const;
    const AssetRef<Skill>& getSelectedSkill() const { return selectedSkill; }

protected:
    static void orderByLevelRequirement(std::span<AssetRef<Skill>> skills);
    /// Fills the lock block for a locked skill: what unlocks it, and its price when it is for sale.
    void showLockedSkillInfo(const AssetRef<Skill>& skill);
    /// Pays the skill's price and records it as bought. False, with the shortage raised, when the balance is short.
    bool buySkill(const AssetRef<Skill>& skill);
    /// Reports a bought skill to the analytics, once the panel shows it bought.
    static void sendUnlockPurchase(const Skill& skill);
    Skills3DPreview& preview() const;
    /// For panels that equip: the equip button, enabled for an unlocked skill, or the mark of one equipped.
    void showEquipState(DisableableButton& equipButton, SceneObject& equippedIndicator) const;

    Ref<corvane::SkillsDescriptionHandler> SkillsDescriptionHandler;
    /// The first list button. Its parent is the scroll content, and the other buttons are its copies.
    Ref<SkillButtonHandler> ButtonTemplate;
    std::vector<AssetRef<Skill>> DisplayedSkills;
    /// One row for each upgrade type of the selected skill.
    std::vector<Ref<SkillUpgradeStatsHandler>> SkillUpgradeStats;
    /// Enabled while the selected skill is unlocked.
    std::vector<Ref<DisableableButton>> DisableableButtons;
    Ref<corvane::SkillUpgradePopup> SkillUpgradePopup;
    Ref<Skills3DPreviewManager> Skills3dManager;
    Ref<corvane::ObjectInputRotator> ObjectInputRotator;
    /// The button is the parent of the label's parent.
    Ref<Text> UpgradeButtonText;
    Ref<SceneObject> UpgradeNotification;
    Ref<SceneObject> LockedSkillPanel;
    Ref<Text> LockedSkillInfo;
    Ref<CurrencyDisplay> UnlockCost;
    Ref<SceneObject> UnlockButton;
    /// When 1 or more, the list is made as wide as that many buttons, whatever it holds.
    int ConstantNumberOfVisibleSkills = 0;

    std::vector<Ref<SkillButtonHandler>> skillButtonHandlers;
    Ref<UiRect> scrollContent;
    AssetRef<Skill> selectedSkill;
    bool isInitialized = false;
    bool isScrollDisabled = false;

private:
    void createButtons();
    void sizeContent();
    void refreshButtons();
    void refreshStats();
    void refreshUpgradeButton();
};

}  // namespace corvane
