/*
 * Runs the panel shown after a lost mission: it offers a revive where one is allowed, and carries
 * out the player's choice. Showing the panel first switches off the three revive buttons, then may
 * switch one back on. The revive handlers take their price, or wait for the video's result, and
 * meet in ReviveNow, which hands control back to the fight. Retry and decline meet in leaveFor,
 * which closes the level's events and requests the next scene. The gem balance, owned revives and
 * failure count live in GameData, so the order of reading, spending and saving there matters.
 */
#include "ui/mission/failure_screen_handler.h"

#include "combat/health/health_handler.h"
#include "combat/hero/player_controller.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/pickups/currency_gameplay_handler.h"
#include "level/session/level_controller.h"
#include "level/session/mission_controller.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "shell/analytics/analytics_event_builder.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/transitions/transition_manager.h"
#include "shop/ads/rewarded_video.h"
#include "state/game_data.h"
#include "ui/mission/results_screen_handler.h"

namespace corvane {
namespace {

constexpr float kGrayedAlpha = 0.6f;
constexpr float kInvulnerableSeconds = 3;

}  // namespace

void FailureScreenHandler::describe(Type<FailureScreenHandler>& type) {
    DESCRIBE_FIELDS(type, ReviveForVideoButton, ReviveForHCButton, ReviveForUsableRevive, ReviveForHCAmountText,
                    ReviveForHCAmount, ReviveHCButtonImage, grayOutColor);
    DESCRIBE_METHODS(type, reviveForUsableRevives, reviveForVideo, reviveForHC, restartMission, continuePressed);
}

void FailureScreenHandler::showFailureScreen() {
    open();
    const Ref<GameData> hub = GameData::Instance();
    // No revive can win a mission whose objective is lost.
    if (!MissionController::Instance()->isLost()) chooseOffer();
    const bool isHeroDead = LevelController::Instance()->player->find<HealthHandler>()->isDead();
    // This comes after chooseOffer because it overrides it: the video and gem buttons go off again
    // during the tutorial or while the hero still lives, but a revive the player owns stays on
    // offer.
    if (!hub->isTutorialCompleted() || !isHeroDead) hideReviveButtons();
    // Counted last, since chooseOffer tests the count against 0. The first failure sees 0 and may
    // offer a video; the next sees 1 and goes on to gems.
    hub->IncrementFailureCountInCurrentMission();
}

void FailureScreenHandler::showWithoutRevives() {
    open();
    GameData::Instance()->IncrementFailureCountInCurrentMission();
}

void FailureScreenHandler::open() {
    const Ref<GameData> hub = GameData::Instance();
    hub->setAndroidBackButtonAction({this, &FailureScreenHandler::continuePressed});
    hub->setRootWindowOnStack(object());
    object().setActive(true);
    // Buttons may still be on from an earlier showing, so the panel starts with no offer, which is
    // also the state showWithoutRevives relies on.
    withdrawOffers();
}

void FailureScreenHandler::onUpdate() {
    // The fight goes on behind this screen, and can lose the objective while the player makes up his mind.
    if (const Ref<MissionController> mission = MissionController::Instance(); mission && mission->isLost()) {
        withdrawOffers();
    }
}

void FailureScreenHandler::withdrawOffers() {
    hideReviveButtons();
    ReviveForUsableRevive->object().setActive(false);
}

void FailureScreenHandler::chooseOffer() {
    const Ref<GameData> hub = GameData::Instance();
    // An owned revive comes first, then a video on the first failure if one is ready, and gems for
    // the rest. The branches exclude each other, so at most one button is lit.
    if (hub->getUsableRevives() >= 1) {
        LevelController::Instance()->usableRevivesCounter->ShowCurrencyCounter();
        ReviveForUsableRevive->object().setActive(true);
    } else if (hub->GetFailureCountInCurrentMission() == 0 && isRewardedVideoReady()) {
        ReviveForVideoButton->object().setActive(true);
    } else {
        offerGems();
    }
}

void FailureScreenHandler::offerGems() {
    ReviveForHCButton->object().setActive(true);
    ReviveForHCAmountText->setText(std::to_string(ReviveForHCAmount));
    // With a price of 5 and 3 gems the button only looks disabled. A tap still has to be answered
    // by reviveForHC, which checks the balance itself.
    if (GameData::Instance()->getGems() < ReviveForHCAmount) GrayOutRevive();
    LevelController::Instance()->hcCounter->ShowCurrencyCounter();
}

void FailureScreenHandler::hideReviveButtons() {
    ReviveForVideoButton->object().setActive(false);
    ReviveForHCButton->object().setActive(false);
}

void FailureScreenHandler::GrayOutRevive() {
    ReviveForHCButton->find<CanvasGroup>()->setAlpha(kGrayedAlpha);
    ReviveForHCButton->find<Image>()->setColor(grayOutColor);
    ReviveHCButtonImage->setColor(grayOutColor);
}

void FailureScreenHandler::reviveForUsableRevives() {
    const Ref<GameData> hub = GameData::Instance();
    if (hub->getUsableRevives() < 1) return;
    hub->SpendUsableRevive();
    // The spending is saved before the fight resumes, so that quitting during it does not bring
    // the revive back.
    hub->savePlayerData();
    ReviveNow();
}

void FailureScreenHandler::reviveForVideo() {
    // Readiness is asked again at the tap, because the button was lit earlier and the video may
    // have gone since.
    if (!isRewardedVideoReady()) return;
    AdvertisementManager::Instance()->ShowRewardedVideoWithEvents({this, &FailureScreenHandler::OnRewardedVideoEnded},
                                                                  "reviveGameplay", "revive", true, "");
}

void FailureScreenHandler::OnRewardedVideoEnded(bool success) {
    // The answer may come after the player has already left.
    if (success && object().isActive()) ReviveNow();
}

void FailureScreenHandler::reviveForHC() {
    const Ref<GameData> hub = GameData::Instance();
    // At a price of 5, a balance of 3 gives 2 missing and ends here with nothing spent; a balance
    // of 5 gives 0 and goes on to pay.
    if (const int missing = ReviveForHCAmount - hub->getGems(); missing > 0) {
        hub->notEnoughGemsForPurchase(missing);
        LevelController::Instance()->hcCounter->ShowLackOfCurrency();
        return;
    }
    hub->spendGems(ReviveForHCAmount);
    hub->savePlayerData();
    AnalyticsManager::SendPurchase("Revive_Planet", AnalyticsManager::Currency::HC, ReviveForHCAmount, 1);
    ReviveNow();
}

void FailureScreenHandler::ReviveNow() {
    const Ref<GameData> hub = GameData::Instance();
    hub->recordRevive();
    // Read after recordRevive, so that the present revive is meant to be in the count; the trophy
    // needs at least two.
    if (hub->getRevives() > 1) TrophiesManager::SetTrophyProgressToCompleted(hub->getTrophies()->ReviveTwice);
    // Otherwise the back key would give up the mission that has just been paid for.
    hub->setAndroidBackButtonAction(nullptr);

    // The parent is kept because it is switched off along with this panel and is still needed
    // below to find the results handler. Once this object is inactive, a late video answer is
    // ignored by OnRewardedVideoEnded.
    const Ref<SceneObject> screen = object().parent();
    object().setActive(false);
    screen->setActive(false);

    const Ref<LevelController> level = LevelController::Instance();
    level->hcCounter->HideCounter();
    level->usableRevivesCounter->HideCounter();
    // The hero comes back where he fell, possibly among the same enemies, hence the few seconds of
    // invulnerability that follow.
    level->player->find<PlayerController>()->respawnPlayer(level->player->position());
    level->setPlayerGodMode(true, kInvulnerableSeconds);
    if (const Ref<ResultsScreenHandler> results = screen->find<ResultsScreenHandler>()) results->showHiddenObjects();
    level->resumeAfterRevive();
}

void FailureScreenHandler::restartMission() { leaveFor("Game", "tappedRetry"); }

void FailureScreenHandler::continuePressed() {
    GameData::Instance()->disableAndroidBackButton();
    // The time scale is global, so it is set back here rather than carried into the menu.
    Time::setScale(1);
    leaveFor("MainMenu", "tappedDecline");
}

// The choice is used as the name of an analytics parameter whose value is true, so changing the
// string changes what is reported.
void FailureScreenHandler::leaveFor(std::string scene, std::string_view choice) {
    const Ref<GameData> hub = GameData::Instance();
    // A live-event match is on record by its own results screen, won or lost, and is no campaign mission.
    if (!hub->isLiveEventSession()) LevelController::Instance()->endGameEvents();
    object().setActive(false);
    TransitionManager::request(std::move(scene));
    AnalyticsManager::SendEvent(
        "mission_retryPopup",
        AnalyticsEventBuilder().AddParam(choice, true).AddParam("missionId", hub->getTotalMissionNo()));
    AnalyticsManager::UpdateUserProperties();
}

}  // namespace corvane
