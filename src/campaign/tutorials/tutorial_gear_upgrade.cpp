/*
 * Scripts the gear section's tutorial as a chain of eight steps, each of which arms a control and
 * names the step its tap leads to. It has one step more than the skills tutorial, because an entry
 * has to be picked from the panel before the upgrade button is offered. The first three actions
 * are written out here, and the closing ones go to the shared helpers, with the texts, event names
 * and planet taken from script().
 */
#include "campaign/tutorials/tutorial_manager.h"
#include "campaign/tutorials/upgrade_tutorial.h"
#include "engine/scene/describe.h"
#include "engine/ui/scroll_view.h"
#include "shell/analytics/analytics_manager.h"
#include "skills/menu/skills_panel_handler.h"

namespace corvane {

void TutorialGearUpgrade::describe(Type<TutorialGearUpgrade>& type) {
    type.base<UpgradeTutorial>();
    DESCRIBE_FIELDS(type, GearSectionButton, GearPanelHandler, GearUpgradeButton);
}

const UpgradeTutorial::Script& TutorialGearUpgrade::script() const {
    // Kept in static storage, because the caller receives a reference and not a copy.
    static constexpr Script kScript{.upgradeHint = "UPGRADE_HEALTHPACK",
                                    .upgradedHint = "HEALTHPACK_UPGRADED",
                                    .upgradeEvent = "tutorial_gearUpgrade",
                                    .playEvent = "tutorial_gearPlay",
                                    .missionStartEvent = "tutorial_bossMissionStart",
                                    .planetNumber = 3};
    return kScript;
}

void TutorialGearUpgrade::makeSteps() {
    step1_ClickGear.AddOnExecuteAction({this, [this] {
                                            endOn(*GearSectionButton, step2_SelectUpgrade);
                                            handOn();
                                            handToAfterTheFrame(GearSectionButton->find<UiRect>());
                                            lift(*GearSectionButton);
                                            coverTheUpgrade();
                                        }});
    step2_SelectUpgrade.AddOnExecuteAction(
        {this, [this] {
             AnalyticsManager::SendEvent("tutorial_gearMenuOpen");
             // Looked up by skill when the step runs, unlike the other controls, which are
             // described fields. The panel must be able to supply the button for UpgradedSkill by
             // the time the gear section has been tapped.
             const Ref<SceneObject> entry = GearPanelHandler->GetSkillButton(UpgradedSkill);
             endOn(*entry, step3_UpgradeToken);
             dropAll();
             // Waits for the layout, as the tap that led here may have only just brought the panel
             // up.
             handToAfterTheFrame(entry->find<UiRect>());
             lift(*entry);
             pulse();
             // Locks the list in the same frame as the tap, before the hand reads the entry's
             // place, so the two stay together.
             GearPanelHandler->findInChildren<ScrollView>(Search::InactiveToo)->setEnabled(false);
         }});
    step3_UpgradeToken.AddOnExecuteAction({this, [this] {
                                               endOn(*GearUpgradeButton, step4_ConfirmUpgrade);
                                               // Clears the entry from the step before, and must
                                               // run before the upgrade button is lifted.
                                               dropAll();
                                               overlay().SetTutorialHand(rectOf(*GearUpgradeButton));
                                               lift(*GearUpgradeButton);
                                               switchOff(ClosePopupButton);
                                           }});
    // From here each helper is handed the step that comes after it. To insert or move a step,
    // change the argument of the one before it as well as its own action.
    step4_ConfirmUpgrade.AddOnExecuteAction({this, [this] { confirmUpgrade(step5_ClosePopup); }});
    step5_ClosePopup.AddOnExecuteAction({this, [this] { closePopup(step6_ClickPlaySection); }});
    step6_ClickPlaySection.AddOnExecuteAction({this, [this] { openGalaxyMap(step7_SelectPlanet); }});
    step7_SelectPlanet.AddOnExecuteAction({this, [this] { selectPlanet(step8_ClickPlay); }});
    // Takes no following step: the chain ends here.
    step8_ClickPlay.AddOnExecuteAction({this, [this] { pressPlay(); }});
}

}  // namespace corvane
