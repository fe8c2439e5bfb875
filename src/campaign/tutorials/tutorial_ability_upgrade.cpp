/*
 * Scripts the skills section's tutorial as a chain of seven steps, from the section button through
 * the upgrade and its popup to the galaxy map, a planet and the play button. Each action arms the
 * control that ends its step and names the step to follow. The first two actions are written out
 * here, and the rest use helpers shared with the gear tutorial. What differs between the two in
 * hints, event names and planet is supplied by script().
 */
#include "campaign/map/chapter_map_ui_handler.h"
#include "campaign/tutorials/tutorial_manager.h"
#include "campaign/tutorials/upgrade_tutorial.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "shell/analytics/analytics_manager.h"
#include "skills/menu/skills_panel_handler.h"
#include "state/game_data.h"

namespace corvane {

void TutorialAbilityUpgrade::describe(Type<TutorialAbilityUpgrade>& type) {
    type.base<UpgradeTutorial>();
    DESCRIBE_FIELDS(type, SkillsSectionButton, SkillsPanelHandler, AbilityUpgradeButton);
}

const UpgradeTutorial::Script& TutorialAbilityUpgrade::script() const {
    // Static, so the reference returned stays valid after the call and each call yields the same
    // object.
    static constexpr Script kScript{.upgradeHint = "UPGRADE_ARMOR",
                                    .upgradedHint = "ARMOR_UPGRADED",
                                    .upgradeEvent = "tutorial_skillUpgrade",
                                    .playEvent = "tutorial_skillPlay",
                                    .missionStartEvent = "tutorial_secondMissionStart",
                                    .planetNumber = 2};
    return kScript;
}

void TutorialAbilityUpgrade::prepareProfile() {
    GameData::Instance()->setActiveSkill(2, SkillIds::PLAYER_SKILL_HEALTH_PACK);
}

// Only registers actions; nothing happens on screen until a step is executed. The order of play
// comes from the step named in each action, not from the order of these calls.
void TutorialAbilityUpgrade::makeSteps() {
    step1_ClickSkills.AddOnExecuteAction({this, [this] {
                                              endOn(*SkillsSectionButton, step2_UpgradeToken);
                                              handOn();
                                              handToAfterTheFrame(SkillsSectionButton->find<UiRect>());
                                              lift(*SkillsSectionButton);
                                              coverTheUpgrade();
                                          }});
    step2_UpgradeToken.AddOnExecuteAction(
        {this, [this] {
             AnalyticsManager::SendEvent("tutorial_skillMenuOpen");
             endOn(*AbilityUpgradeButton, step3_ConfirmUpgrade);
             pulse();
             // Has to come before the new lift, as it clears every highlight and would take the
             // upgrade button's away too.
             dropAll();
             // Placed at once and not after the frame, so the hand takes the button's rectangle as
             // it is when the step runs.
             overlay().SetTutorialHand(rectOf(*AbilityUpgradeButton));
             lift(*AbilityUpgradeButton);
             // Keeps the list from being scrolled away from under the hand. The panel must contain
             // a scroll view, active or not, as the result is used directly.
             SkillsPanelHandler->findInChildren<ScrollView>(Search::InactiveToo)->setEnabled(false);
             switchOff(ClosePopupButton);
         }});
    step3_ConfirmUpgrade.AddOnExecuteAction({this, [this] { confirmUpgrade(step4_ClosePopup); }});
    step4_ClosePopup.AddOnExecuteAction({this, [this] { closePopup(step5_ClickPlaySection); }});
    step5_ClickPlaySection.AddOnExecuteAction({this, [this] { openGalaxyMap(step6_SelectPlanet); }});
    step6_SelectPlanet.AddOnExecuteAction({this, [this] { selectPlanet(step7_ClickPlay); }});
    step7_ClickPlay.AddOnExecuteAction({this, [this] { pressPlay(); }});
}

}  // namespace corvane
