/*
 * Holds the steps that the skill and gear tutorials have in common, from the upgrade popup to the
 * Play button. begin has the derived class make its steps, prepares the profile if the skill is
 * still at level 0, and runs either the first step or the planet step. Each shared step receives
 * the step that follows it and runs that on the control's tap, so the derived class alone decides
 * the order. Texts, events and the planet's number come from script.
 */
#include "campaign/tutorials/upgrade_tutorial.h"

#include "campaign/map/chapter_map_ui_handler.h"
#include "campaign/map/planet_ui_handler.h"
#include "campaign/tutorials/tutorial_manager.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/localization/localizer.h"
#include "skills/catalogue/price_list_config.h"
#include "skills/catalogue/skill.h"
#include "skills/menu/skills_panel_handler.h"
#include "state/game_data.h"
#include "ui/motion/scaling.h"

namespace corvane {
namespace {

constexpr Vec2 kHintBelowConfirm{-0.3f, -1.5f};
constexpr float kPlayHandDelay = 0.3f;

}  // namespace

void UpgradeTutorial::describe(Type<UpgradeTutorial>& type) {
    DESCRIBE_FIELDS(type, UpgradeConfirmButton, ClosePopupButton, PopupBgButton, PlaySectionButton, ChapterMap,
                    CloseMissionPopupButton, GalaxyMapScroll, PlayButton, UpgradedSkill);
}

void UpgradeTutorial::begin() {
    // Must come first: the steps returned by firstStep and planetStep have no action until this
    // has run.
    makeSteps();
    darken();
    GameData& hub = *GameData::Instance();
    const std::string& id = UpgradedSkill->Id;
    // A skill above level 0 returns here, before any card is given or the profile is prepared and
    // saved.
    if (hub.getSkillLevel(id) != 0) return planetStep().Execute();

    // At least the one card that the first upgrade takes. A player who has more, as from the first chest, keeps them:
    // lowering the count would take away cards that were earned.
    if (const int held = hub.getTokenCount(id); held < 1) hub.addTokens(id, 1 - held);
    hub.SendSkillStatusEvent();
    prepareProfile();
    hub.savePlayerData();
    firstStep().Execute();
}

void UpgradeTutorial::coverTheUpgrade() const {
    // The whole price, not what is missing: a kept habit that a player with a few coins can only be glad of.
    const int price = UpgradedSkill->priceList().getPriceAtLevel(0);
    GameData& hub = *GameData::Instance();
    // With a price of 100, a player with 30 coins ends up with 130, and one with 100 gets nothing.
    if (hub.getCoins() < price) hub.addCoins(price, "Tutorial", true);
    // Inactive children are searched too, since the popup may still be closed at this point.
    for (const Ref<ScaleAnimOnEnable>& spring :
         PopupBgButton->findAllInChildren<ScaleAnimOnEnable>(Search::InactiveToo))
        destroyNow(spring);
}

void UpgradeTutorial::endOn(const SceneObject& control, TutorialStep& next) {
    // The next step is captured by reference, so it must be a member of the tutorial or otherwise
    // outlive the tap.
    endOn(control, {this, [&next] { next.Execute(); }});
}

void UpgradeTutorial::switchOff(const Ref<SceneObject>& holder) {
    // Only the button component is disabled; the object stays visible. A holder without a button
    // is accepted.
    if (const Ref<Button> button = holder->find<Button>()) button->setEnabled(false);
}

void UpgradeTutorial::confirmUpgrade(TutorialStep& next) {
    AnalyticsManager::SendEvent(script().upgradeEvent);
    endOn(*UpgradeConfirmButton, next);
    showHint(std::string(script().upgradeHint));
    overlay().SetTutorialHintRelativePosition(rectOf(*UpgradeConfirmButton), kHintBelowConfirm);
    // Clears the lifts of earlier steps, so it has to come before the two lifts below.
    dropAll();
    overlay().SetTutorialHand(rectOf(*UpgradeConfirmButton));
    lift(*UpgradeConfirmButton);
    lift(overlay().TutorialHint->object());
    // With the background's button off, a tap beside the popup does not trigger it, and the step
    // waits for the confirm button.
    switchOff(PopupBgButton);
}

// Does not call dropAll, so what confirmUpgrade lifted stays up until a later step drops it. The
// hint box also keeps its place and only changes its text.
void UpgradeTutorial::closePopup(TutorialStep& next) {
    endOn(*ClosePopupButton, next);
    overlay().SetHintText(Localizer::text(script().upgradedHint));
    overlay().SetTutorialHand(rectOf(*ClosePopupButton));
    lift(*ClosePopupButton);
    buttonOf(*ClosePopupButton).setEnabled(true);
}

void UpgradeTutorial::openGalaxyMap(TutorialStep& next) {
    endOn(*PlaySectionButton, next);
    handOn();
    dropAll();
    handToAfterTheFrame(PlaySectionButton->find<UiRect>());
    lift(*PlaySectionButton);
    pulse();
    hideHint();
    GalaxyMapScroll->setEnabled(false);
}

void UpgradeTutorial::selectPlanet(TutorialStep& next) {
    const Ref<PlanetUIHandler> planet = ChapterMap->GetPlanetHandler(script().planetNumber);
    SceneObject& select = planet->selectButton()->object();
    // The planet is held by value for the later tap. Its globe is hidden before the next step sets
    // up.
    endOn(select, {this, [planet, &next] {
                       planet->PlanetMeshContainer->setActive(false);
                       next.Execute();
                   }});
    handOn();
    dropAll();
    handToAfterTheFrame(select.find<UiRect>());
    // The planet is lifted with its button, so that its globe shows above the fade.
    lift(planet->object());
    pulse();
    hideHint();
    // Repeated from openGalaxyMap because a visit can begin at this step, and a scrolled map would
    // carry the planet away from the hand.
    GalaxyMapScroll->setEnabled(false);
    CloseMissionPopupButton->setActive(false);
}

void UpgradeTutorial::pressPlay() {
    AnalyticsManager::SendEvent(script().playEvent);
    // No step follows: the tap only sends an event, and the button's own action carries on from
    // there.
    endOn(*PlayButton, {this, [this] { AnalyticsManager::SendEvent(script().missionStartEvent); }});
    dropAll();
    // The hand waits 0.3 seconds before it goes to the button.
    handToAfter(PlayButton->find<UiRect>(), kPlayHandDelay);
    lift(*PlayButton);
    pulse();
}

}  // namespace corvane
