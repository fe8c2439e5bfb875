#pragma once

#include <string_view>

#include "campaign/tutorials/menu_tutorial.h"
#include "campaign/tutorials/tutorial_step.h"
#include "engine/data/asset.h"

namespace corvane {

class ChapterMapUIHandler;
class ScrollView;
class SkillsPanelHandler;
class Skill;

/// What the skill and the gear tutorials share: one skill upgraded in its popup, then the galaxy map, a planet and its
/// Play button. Neither keeps a step: a visit finds the skill still at level 0 and walks the whole way, with one card
/// and, if short, the price handed out again, or finds it upgraded and goes straight to picking the planet. The mission
/// that follows ends the tutorial when it is won.
class UpgradeTutorial : public MenuTutorial {
public:
    static void describe(Type<UpgradeTutorial>& type);

protected:
    /// The texts and events of the steps that the two tutorials share.
    struct Script {
        std::string_view upgradeHint, upgradedHint, upgradeEvent, playEvent, missionStartEvent;
        int planetNumber = 0;
    };

    /// Makes the steps, and begins: at picking the planet for a skill that has gone up a level, else with one card of
    /// it in hand.
    void begin();
    virtual void makeSteps() = 0;
    virtual const Script& script() const = 0;
    /// The player's first step. The planet step comes when the upgrade is done already.
    virtual TutorialStep& firstStep() = 0;
    virtual TutorialStep& planetStep() = 0;
    /// What a start at level 0 changes besides the card.
    virtual void prepareProfile() {}

    /// Hands out the price of the first upgrade when the coins are short, and has the popup open without its spring.
    void coverTheUpgrade() const;
    void confirmUpgrade(TutorialStep& next);
    void closePopup(TutorialStep& next);
    void openGalaxyMap(TutorialStep& next);
    void selectPlanet(TutorialStep& next);
    void pressPlay();
    /// Goes on with that step on the control's next tap.
    void endOn(const SceneObject& control, TutorialStep& next);
    using MenuTutorial::endOn;
    static void switchOff(const Ref<SceneObject>& holder);

    Ref<SceneObject> UpgradeConfirmButton;
    Ref<SceneObject> ClosePopupButton;
    /// The popup's background; its children hold the popup's spring.
    Ref<SceneObject> PopupBgButton;
    Ref<SceneObject> PlaySectionButton;
    Ref<ChapterMapUIHandler> ChapterMap;
    Ref<SceneObject> CloseMissionPopupButton;
    Ref<ScrollView> GalaxyMapScroll;
    Ref<SceneObject> PlayButton;
    AssetRef<Skill> UpgradedSkill;
};

/// After the first mission: a passive skill goes up a level, and the second planet is played.
class TutorialAbilityUpgrade : public UpgradeTutorial {
public:
    static void describe(Type<TutorialAbilityUpgrade>& type);

private:
    void onStart() override { begin(); }
    void makeSteps() override;
    const Script& script() const override;
    TutorialStep& firstStep() override { return step1_ClickSkills; }
    TutorialStep& planetStep() override { return step6_SelectPlanet; }
    /// The health pack, which the second planet teaches, goes into the third slot.
    void prepareProfile() override;

    Ref<SceneObject> SkillsSectionButton;
    Ref<corvane::SkillsPanelHandler> SkillsPanelHandler;
    Ref<SceneObject> AbilityUpgradeButton;

    TutorialStep step1_ClickSkills, step2_UpgradeToken, step3_ConfirmUpgrade, step4_ClosePopup, step5_ClickPlaySection,
        step6_SelectPlanet, step7_ClickPlay;
};

/// After the second mission: a gear item is picked in its list and goes up a level, and the third planet is played.
class TutorialGearUpgrade : public UpgradeTutorial {
public:
    static void describe(Type<TutorialGearUpgrade>& type);

private:
    void onStart() override { begin(); }
    void makeSteps() override;
    const Script& script() const override;
    TutorialStep& firstStep() override { return step1_ClickGear; }
    TutorialStep& planetStep() override { return step7_SelectPlanet; }

    Ref<SceneObject> GearSectionButton;
    Ref<corvane::SkillsPanelHandler> GearPanelHandler;
    Ref<SceneObject> GearUpgradeButton;

    TutorialStep step1_ClickGear, step2_SelectUpgrade, step3_UpgradeToken, step4_ConfirmUpgrade, step5_ClosePopup,
        step6_ClickPlaySection, step7_SelectPlanet, step8_ClickPlay;
};

}  // namespace corvane
