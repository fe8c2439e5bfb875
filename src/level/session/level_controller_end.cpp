// The end of a mission and its bookkeeping.
#include <utility>

#include "campaign/text/ingame_text_handler.h"
#include "combat/health/health_handler.h"
#include "combat/hero/player_controller.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"
#include "level/mission/mission.h"
#include "level/pickups/crystals_gameplay_handler.h"
#include "level/session/frame_rate_counter.h"
#include "level/session/level_controller.h"
#include "level/session/level_info.h"
#include "level/session/mission_controller.h"
#include "level/session/mission_reports.h"
#include "level/stars/star_condition_script.h"
#include "live_events/horde_mode_controller.h"
#include "live_events/live_event_match_controllers.h"
#include "live_events/live_event_results_screen.h"
#include "objectives/objective_handler.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/localization/localizer.h"
#include "skills/weapons/weapon_config.h"
#include "state/game_data.h"
#include "ui/mission/results_screen_handler.h"

namespace corvane {
namespace {

constexpr float kAllCompleteTextSeconds = 5;
constexpr float kPanelSlideSeconds = 0.5f;

// Reports the type of each star and how many stars are new. A star counts as new if its condition
// is met now and the hub does not hold it yet, so repeating a mission does not count it twice.
void addStars(AnalyticsEventBuilder& payload) {
    const Ref<GameData> hub = GameData::Instance();
    const AssetRef<Mission>& mission = hub->GetCurrentMission();
    int newStars = 0;
    for (int i = 0; i < GameData::kStarsPerMission; ++i) {
        // Each possible star is reported, even if the mission has no condition for it: a missing
        // one at index 1 is sent as starNr2Type with the value n/a.
        const bool exists = mission && i < std::ssize(mission->starConditionsList);
        const auto kind = exists ? mission->starConditionsList[i].starConditionScript : nullptr;
        payload.AddParam(formatText("starNr{0}Type", i + 1), kind ? kind->name() : "n/a");
        if (kind && kind->getIsSuccess() && !hub->isMissionStarObtained(hub->getSessionLevel(), i)) ++newStars;
    }
    payload.AddParam("stars", newStars);
}

}  // namespace

void LevelController::endGame(float delay) {
    // The guard is set before anything else, so a second end during the delay, such as a death
    // just after the last objective, starts no second routine.
    if (std::exchange(EndResultsAlreadyActivated, true)) return;
    gameRunning = false;
    player->find<PlayerController>()->disablePlayer();
    // The handler is disabled but not removed, because the results still ask it whether the hero
    // is dead.
    _playerHealthHandler->setEnabled(false);
    start(delayedEndResults(delay));
}

Routine LevelController::delayedEndResults(float delay) {
    co_await seconds(delay);
    // The outcome is judged here, after the delay, and not when endGame was called. The hero is
    // switched off only once that is done.
    displayEndResults();
    player->setActive(false);
}

void LevelController::displayEndResults() {
    gameRunning = false;
    const bool isDead = _playerHealthHandler->isDead();
    if (isDead) GameData::Instance()->recordDeath();
    // Death outweighs the objectives: a hero who dies with all of them completed has lost.
    const bool isWon = !isDead && MissionController::Instance()->AreAllMandatoryObjectivesCompleted();
    // Kept for endGameEvents, which has to book the outcome that the player saw, even if the
    // objectives change behind the screen.
    shownOutcome = isWon;
    // A live event without a results screen of its own falls through to the ordinary one.
    if (GameData::Instance()->isLiveEventSession() && liveEventResultsScreen) {
        liveEventResultsScreen->showResults(isWon);
    } else if (resultsScreen) {
        resultsScreen->showResults(isWon);
    }
}

void LevelController::resumeAfterRevive() {
    // Without this, endGame would return at its guard and the mission could not end again.
    EndResultsAlreadyActivated = false;
    gameRunning = true;
    // Objectives may have been decided while the hero was down, when no end could start. This
    // check is for ordinary missions only.
    if (!GameData::Instance()->isLiveEventSession()) start(endIfAlreadyDecided());
}

Routine LevelController::endIfAlreadyDecided() {
    const Ref<MissionController> mission = MissionController::Instance();
    // A mission still open goes on as usual. One that is completed or lost ends as soon as the
    // hero is back.
    if (!mission->AreAllMandatoryObjectivesCompleted() && !mission->isLost()) co_return;
    // The hero takes a moment to come back, and the results judge by whether he is alive.
    co_await until([this] { return player->isActive() && !_playerHealthHandler->isDead(); });
    endGame(kVictoryDelay);
}

void LevelController::AllObjectivesCompleted() {
    if (const Ref<IngameTextHandler> speech = player->find<IngameTextHandler>()) {
        speech->showText(Localizer::text("PLAYER_ALL_COMPLETE"), kAllCompleteTextSeconds);
    }
}

// Levels count from 0, so level 0 is the first mission. Winning level 1 sets two flags at once,
// and winning level 3 or later sets none.
void LevelController::updateTutorialStatus() {
    const Ref<GameData> hub = GameData::Instance();
    const int level = hub->getSessionLevel();
    if (level == 0) hub->tutorialFirstGameplayCompleted() = true;
    if (level == 1) hub->tutorialAbilityUpgradeCompleted() = hub->tutorialSecondGameplayCompleted() = true;
    if (level == 2) hub->tutorialGearUpgradeCompleted() = true;
}

void LevelController::endGameEvents() {
    // A revive does not clear this flag, unlike the one in endGame, so this must wait until no
    // further revive can change the outcome.
    if (std::exchange(isEndRecorded, true)) return;
    const Ref<GameData> hub = GameData::Instance();
    const bool isDead = _playerHealthHandler->isDead();
    // The outcome that the screens showed: objectives that are finished behind a failure screen, as a developer's end
    // may finish them, win nothing, since the results that would pay for the win never come.
    const bool isWon =
        shownOutcome.value_or(!isDead && MissionController::Instance()->AreAllMandatoryObjectivesCompleted());
    // Together with the completion, so that the tutorial never asks for a planet that is not open yet.
    if (isWon) updateTutorialStatus();

    // Comes after the tutorial flags are updated. A win of level 1 has just set this one and sends
    // no event, while a loss there, with the flag still unset, does.
    if (!hub->tutorialSecondGameplayCompleted()) {
        AnalyticsManager::UpdateUserProperties();
        AnalyticsManager::SendEvent("tutorial_evacuate");
    }
    hub->SetPlayerHealthAtTheEndOfMission(_playerHealthHandler->getHealthPercentage());

    const Ref<FrameRateCounter> counter = findAny<FrameRateCounter>();
    // Built and sent before recordVictory changes the hub's records, so it describes the mission
    // as it was played. A scene without a counter reports 0 frames a second.
    AnalyticsEventBuilder payload =
        getMissionEndAnalyticsParams(isWon ? "success" : "fail", counter ? counter->medianFrameRate() : 0);
    // Any end without a win while the hero lives counts as a failed objective, including one where
    // objectives are merely unfinished.
    if (!isWon) payload.AddParam("failReason", isDead ? "death" : "objectiveFailed");
    AnalyticsManager::UpdateUserProperties();
    AnalyticsManager::SendEvent("mission_end", payload);

    if (isWon) recordVictory();
    // Runs for lost missions too, unlike recordVictory.
    recordMissionForAchievements();
    if (const Ref<LevelInfo> registry = LevelInfo::Instance()) registry->cleanup();
}

void LevelController::recordVictory() {
    const Ref<GameData> hub = GameData::Instance();
    const int level = hub->getSessionLevel();
    hub->setLevelAsCompleted(level);
    const std::vector<Ref<IObjectiveHandler>> optional = MissionController::Instance()->getOptionalObjectives();
    // The index is the objective's place in the list, so empty entries are skipped without
    // shifting the rest: if the second of three is missing, the third is still stored under 2.
    for (int i = 0; i < std::ssize(optional); ++i) {
        if (optional[i] && optional[i]->IsFinished()) hub->setOptionalObjectiveOnMissionAsCompleted(level, i);
    }
    // Collected crystals are added here alone in this bookkeeping, so a lost mission does not
    // reach this step.
    if (crystalsCounter) crystalsCounter->AddCrystalsIfCollected();
    reportCareerProgress(level + 1);
    hub->levelCompleted();
}

AnalyticsEventBuilder LevelController::getMissionEndAnalyticsParams(std::string_view result, int fps) const {
    const Ref<GameData> hub = GameData::Instance();
    // Reports count missions from 1, so level 0 is sent as 1.
    const int missionNumber = hub->getSessionLevel() + 1;
    const WeaponSpecs* weapon = hub->getActiveWeapon();

    AnalyticsEventBuilder payload;
    payload.AddParam("result", result).AddParam("planet", missionNumber);
    // Raised before each use, so the names begin with skillNr1Name.
    int slotNumber = 0;
    for (const SkillIds gear : hub->getActiveSkills())
        payload.AddParam(formatText("skillNr{0}Name", ++slotNumber), gear);
    payload.AddParam("lowestHp", hub->getLowestHealthPercentage())
        .AddParam("enemiesKilled", hub->getSessionKillCount())
        .AddParam("weaponName", weapon ? weapon->name : "")
        .AddParam("time", hub->getSessionLength())
        .AddParam("playerLevel", hub->getPlayerLevel())
        .AddParam("playerClass", static_cast<EPlayerClassType>(hub->GetCorvaneClassEquipped()))
        .AddParam("missionId", hub->getTotalMissionNo())
        .AddParam("fps", fps);
    addStars(payload);
    payload.AddParam("bossName", MissionController::GetBossName(missionNumber, false));
    return payload;
}

void LevelController::hideIngameActionPanel() {
    const Ref<SceneObject> panel = SceneObject::findByName("IngameActionPanel");
    if (!panel) return;
    const float height = panel->find<UiRect>()->size().y;
    // Slides the panel down by its own height: one 120 high ends at an anchored y of -120. It
    // moves in real time, so it also leaves when the game clock stands still.
    tween(panel).moveTo({0, -height, 0}).anchored().onlyY().seconds(kPanelSlideSeconds).ease(Ease::InSine).realTime();
}

void LevelController::registerCommands() {
    ConsoleCommandManager::RegisterConsoleCommand("debugendgame", {this, &LevelController::debugEndGameCmd},
                                                  "Ends game with a [true/false] success");
    ConsoleCommandManager::RegisterConsoleCommand("debugcompletemissions", {this, &LevelController::completeMission},
                                                  "Completes all missions");
}

void LevelController::completeMission() {
    // The objectives have to be completed first, since the results check them. If an end is
    // already under way, endGame does nothing more.
    MissionController::Instance()->CompleteObjectives();
    endGame(0);
}

// Only the exact text true asks for a win; True, 1 or no argument count as false.
void LevelController::debugEndGameCmd(const std::string& argument) { debugEndGame(argument == "true"); }

// A win is passed to the first mode controller found, since each event ends in its own way, and
// the ordinary mission comes last. A loss just empties the hero's health and does not call endGame
// here.
void LevelController::debugEndGame(bool completed) {
    if (!completed) return _playerHealthHandler->setHealth(0);
    // A horde needs both the session type and its controller; with only one of them the search
    // goes on to the other modes.
    if (GameData::Instance()->isHordeSession() && HordeModeController::Instance()) {
        return HordeModeController::Instance()->debugEndHorde(true);
    }
    if (const Ref<BossFightEventController> bossFight = BossFightEventController::Instance()) {
        return bossFight->debugEndEvent(true);
    }
    if (const Ref<CoopEventController> coop = CoopEventController::Instance()) return coop->DebugEndCoop(true);
    if (const Ref<VersusModeController> versus = VersusModeController::Instance()) return versus->DebugEnd(true);
    completeMission();
}

}  // namespace corvane
