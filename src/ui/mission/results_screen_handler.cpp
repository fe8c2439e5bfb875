#include "ui/mission/results_screen_handler.h"

#include "engine/core/format.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/session/level_controller.h"
#include "level/stars/mission_timer_handler.h"
#include "rewards/chests/chest_contents.h"
#include "rewards/chests/chest_opening_panel_handler.h"
#include "rewards/chests/token_currency_chest.h"
#include "rewards/panels/level_up_reward_panel.h"
#include "rewards/xp/xp_level_progress_handler.h"
#include "shell/analytics/analytics_event_builder.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/play_music.h"
#include "shell/remote_config/remote_config_manager.h"
#include "shell/transitions/transition_manager.h"
#include "shop/ads/rewarded_video.h"
#include "state/game_data.h"
#include "state/profile/profile_records.h"
#include "state/wait_utils.h"
#include "ui/mission/failure_screen_handler.h"
#include "ui/mission/results_records.h"

namespace corvane {
namespace {

constexpr TweenTiming kEntrance{.seconds = 0.5f, .ease = Ease::Spring};
constexpr float kVerdictEntranceScale = 10;
constexpr float kResultsEntranceScale = 5.5f;
constexpr float kCoinCountSeconds = 1;
constexpr float kCoinCountDelay = 1.4f;
constexpr float kMultipliedCountDelay = 0.2f;
constexpr float kXpCountDelay = 1.8f;

void springIn(SceneObject& panel, float fromScale, float toScale = 1) {
    panel.setLocalScale(Vec3::one() * toScale);
    tween(panel).scaleFrom(fromScale).timing(kEntrance);
}

}  // namespace

void ResultsScreenHandler::describe(Type<ResultsScreenHandler>& type) {
    DESCRIBE_FIELDS(type, failureScreen, victoryPanel, levelUpRewardPanel, chestOpeningPanel, bossTokensChest,
                    passiveTokensChest, objectsToHide, successScreen, replayButton, xpLevelProgressHandler, totalCoins,
                    doubleCoinsButton, trippleCoinsButton, doubleCoinsInfo, totalGems, totalCrystals, starContainers);
    DESCRIBE_STATE(type, isSuccess, totalDisplayedCoins);
    DESCRIBE_METHODS(type, displayResults, multiplyCoinsPressed, continuePressed, replayMission);
}

void ResultsScreenHandler::onCreate() {
    inactiveLook = starContainers.at(0).look();
    activeLook = starContainers.at(1).look();
    shineMaterial = starContainers.at(1).flagImage->material;
}

void ResultsScreenHandler::onStart() {
    if (!isShown) object().setActive(false);
    AudioManager::Instance()->playSound(SoundIds::SOUND_VICTORY_PANEL);
    trippleCoinsEnabled =
        RemoteConfigManager::GetPlatformSpecificResourceAttribute("AdsRewardedVideos", "TrippleCoinsEnabled", false);
}

void ResultsScreenHandler::onUpdate() {
    if (victoryPanel->isActive()) keepResultsOwed();
    if (!successScreen->isActive()) return;
    const bool canOffer =
        GameData::Instance()->isTutorialCompleted() && totalDisplayedCoins >= 1 && isRewardedVideoReady();
    doubleCoinsButton->object().setActive(canOffer && wasCoinsMultipliedCount == 0);
    trippleCoinsButton->object().setActive(canOffer && wasCoinsMultipliedCount == 1 && trippleCoinsEnabled);
}

void ResultsScreenHandler::onAppQuit() {
    // The victory is on record already, so its objectives' XP could never be earned again.
    if (victoryPanel->isActive()) displayResults();
}

void ResultsScreenHandler::showResults(bool success) {
    isSuccess = success;
    isShown = true;
    GameData::Instance()->disableAndroidBackButton();
    missionTimerHandler = findAny<MissionTimerHandler>();
    object().setActive(true);
    setHudShown(false);

    victoryPanel->setActive(success);
    if (success) {
        showVictory();
    } else {
        failureScreen->showFailureScreen();
        springIn(failureScreen->object(), kVerdictEntranceScale);
        AudioManager::Instance()->playMusic(SoundIds::MUSIC_FAIL_JINGLE);
    }
    checkCoinTrophies();
}

void ResultsScreenHandler::setHudShown(bool shown) {
    for (const Ref<SceneObject>& part : objectsToHide) {
        if (part) part->setActive(shown);
    }
}

void ResultsScreenHandler::showVictory() {
    failureScreen->object().setActive(false);
    GameData::Instance()->setRootWindowOnStack(victoryPanel);
    springIn(*victoryPanel, kVerdictEntranceScale);
    AudioManager::Instance()->playMusic(SoundIds::MUSIC_VICTORY_JINGLE);
    autoContinue = start(delayedShowResults());
    find<PlayMusic>()->setEnabled(true);
    LevelController::Instance()->endGameEvents();
    // The save that records the win also keeps what its results owe, until the save of the results that pay it, and
    // its chest, until it is opened or a replay forfeits it. What an earlier victory of this run still owes, had its
    // scene gone while it showed, is paid before this one's record takes its place.
    payMissionResultsOwed();
    keepResultsOwed();
    const Ref<GameData> hub = GameData::Instance();
    isBossLevel = hub->isBossLevel(hub->getSessionLevel());
    ChestContents::owe(missionChest(), forcedTokensCount());
}

/// What the results would pay now, as a quit now has them pay: for as long as the victory shows, the record follows
/// what may still change, such as a kill that a turret makes meanwhile.
void ResultsScreenHandler::keepResultsOwed() {
    const Ref<GameData> hub = GameData::Instance();
    OwedMissionResults owed = missionResultsOwed(xpLevelProgressHandler->GetTotalXp());
    if (hub->MissionResultsOwed() == owed) return;
    hub->MissionResultsOwed() = std::move(owed);
    hub->savePlayerData();
}

Routine ResultsScreenHandler::delayedShowResults() {
    co_await WaitUtils::Realtime::WaitFor5000Ms;
    displayResults();
}

void ResultsScreenHandler::displayResults() {
    const Ref<GameData> hub = GameData::Instance();
    isBossLevel = hub->isBossLevel(hub->getSessionLevel());
    victoryPanel->find<Button>()->setEnabled(false);
    autoContinue.stop();
    victoryPanel->setActive(false);

    xpLevelProgressHandler->SetLevelInformationBeforeAddXP(hub->getPlayerLevel(), hub->getPlayerXp());
    showScreen(successScreen, 1);
    displayCoinsResults();
    // The XP bar counts to this loop, which runs on until Continue.
    start(startCountingSound(kXpCountDelay));
    recordChapterProgress(hub->getSessionLevel() + 1, hub->CompletedCurrentLevelFirstTime,
                          hub->getLowestHealthPercentage());
    grantXpAndGems();
    // Paid now, in the same save.
    hub->MissionResultsOwed().reset();
}

void ResultsScreenHandler::showScreen(Ref<SceneObject> screen, float targetScale) {
    const Ref<GameData> hub = GameData::Instance();
    springIn(*screen, kResultsEntranceScale, targetScale);
    screen->setActive(true);
    start(holdButtonsWhileComingIn(screen->findOrAdd<CanvasGroup>()));
    hub->setRootWindowOnStack(screen);
    checkStarConditions();
    updateReplayButtonState();

    totalGems->object().parent()->setActive(isBossLevel);
    totalCrystals->object().parent()->setActive(!isBossLevel);
    totalGems->setText(formatText("+{0}", hub->getSessionGemCount()));
    totalCrystals->setText(formatText("+{0}", hub->getSessionCrystalCount()));
    AudioManager::Instance()->playSound(SoundIds::SOUND_BOSS_RESULTS_PANEL_SHOW);
}

/// The results come on their own after a while, or at a tap; either way the player may be tapping VICTORY just then,
/// and that tap must not land on Continue as it springs into place. So the buttons take taps but do nothing until the
/// panel has been seen for as long as its entrance lasts. The panel's first frame can be slow to draw, and the time it
/// takes shows nothing of the entrance, so the wait starts after it.
Routine ResultsScreenHandler::holdButtonsWhileComingIn(Ref<CanvasGroup> buttons) {
    buttons->interactable = false;
    co_await nextFrame();
    co_await realSeconds(kEntrance.seconds);
    buttons->interactable = true;
}

void ResultsScreenHandler::grantXpAndGems() {
    const Ref<GameData> hub = GameData::Instance();
    const int xp = xpLevelProgressHandler->GetTotalXp();
    const int levelBefore = hub->getPlayerLevel();
    hub->addXp(xp);
    hub->addGems(hub->getSessionGemCount(), "Gameplay");

    AnalyticsManager::SendEvent(
        "mission_summary", AnalyticsEventBuilder()
                               .AddParam("receivedXP", xp)
                               .AddParam("playerLevel", hub->getPlayerLevel())
                               .AddParam("playerClass", static_cast<EPlayerClassType>(hub->GetCorvaneClassEquipped()))
                               .AddParam("givenSC", totalDisplayedCoins)
                               .AddParam("missionId", hub->getTotalMissionNo()));
    AnalyticsManager::UpdateUserProperties();
    hub->savePlayerData();
    if (hub->getPlayerLevel() != levelBefore) levelUpRewardPanel->Show();
}

void ResultsScreenHandler::updateReplayButtonState() {
    const Ref<GameData> hub = GameData::Instance();
    bool isStarMissing = false;
    for (int star = 0; star < GameData::kStarsPerMission; ++star) {
        isStarMissing |= !hub->isMissionStarObtained(hub->getSessionLevel(), star);
    }
    replayButton->setActive(hub->isTutorialCompleted() && !hub->CompletedCurrentLevelFirstTime && isStarMissing);
}

void ResultsScreenHandler::displayCoinsResults() {
    updateTotalCoins(0);
    doubleCoinsInfo->setActive(false);
    const int amount = missionCoins();
    if (amount <= 0) return;
    totalDisplayedCoins = amount;
    GameData::Instance()->addCoins(amount, "Gameplay");
    countCoins(0, amount, kCoinCountDelay, xpLevelProgressHandler->GetTotalXp() < 1);
}

void ResultsScreenHandler::multiplyCoinsPressed(int multiplication) {
    if (!isRewardedVideoReady()) return;
    const int factor = std::clamp(multiplication, 2, 3);
    const std::string placement = factor == 3 ? "tripplecoins" : "doublecoins";
    const auto multiplyIfWatched = [this, factor](bool isRewarded) {
        if (isRewarded) multiplyPlayerCoins(factor);
    };
    AdvertisementManager::Instance()->ShowRewardedVideoWithEvents({this, multiplyIfWatched}, placement, placement,
                                                                  false, "");
}

void ResultsScreenHandler::multiplyPlayerCoins(int multiplication) {
    ++wasCoinsMultipliedCount;
    const Ref<GameData> hub = GameData::Instance();
    hub->addCoins(totalDisplayedCoins, "GameplayAds");
    hub->savePlayerData();

    tween(this).finish();
    countCoins(totalDisplayedCoins * (multiplication - 1), totalDisplayedCoins * multiplication, kMultipliedCountDelay,
               true);
    doubleCoinsInfo->setActive(true);
    doubleCoinsInfo->findInChildren<Text>()->setText(formatText("x{0}", multiplication));
}

void ResultsScreenHandler::countCoins(int from, int to, float delay, bool stopLoopingSound) {
    tween(this)
        .value(static_cast<float>(from), static_cast<float>(to), {this, &ResultsScreenHandler::updateTotalCoins})
        .timing({.seconds = kCoinCountSeconds, .ease = Ease::InOutSine})
        .delay(delay);
    start(startCountingSound(delay));
    start(endCountingSound(delay + kCoinCountSeconds, stopLoopingSound));
}

void ResultsScreenHandler::updateTotalCoins(float value) { totalCoins->setText(gainText(value)); }

Routine ResultsScreenHandler::startCountingSound(float delay) {
    co_await realSeconds(delay);
    expLoopSound.restart();
}

Routine ResultsScreenHandler::endCountingSound(float delay, bool stopLoopingSound) {
    co_await realSeconds(delay);
    if (stopLoopingSound) expLoopSound.stop();
    CountingSound::playEnd();
}

void ResultsScreenHandler::leave() {
    const Ref<GameData> hub = GameData::Instance();
    hub->disableAndroidBackButton();
    expLoopSound.stop();
    object().setActive(false);
    checkTrophies(isSuccess);
}

const AssetRef<TokenCurrencyChest>& ResultsScreenHandler::missionChest() const {
    return isBossLevel ? bossTokensChest : passiveTokensChest;
}

int ResultsScreenHandler::forcedTokensCount() { return GameData::Instance()->CompletedCurrentLevelFirstTime ? 0 : 1; }

void ResultsScreenHandler::continuePressed() {
    leave();
    chestOpeningPanel->ChestsConfigs = {missionChest()};
    if (forcedTokensCount() != 0) chestOpeningPanel->ForcedTokensCount = forcedTokensCount();
    chestOpeningPanel->SendPurchaseAnalytics = false;
    chestOpeningPanel->object().setActive(true);
}

/// Only Continue counts the mission for the trophies: a replay goes straight to the same mission again.
void ResultsScreenHandler::replayMission() {
    object().setActive(false);
    ChestContents::forgetOwed(missionChest());
    TransitionManager::request("Game");
}

}  // namespace corvane
