#include <gmock/gmock.h>

#include "enemies/enemy_spawner.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "level/session/level_info.h"
#include "live_events/horde_mode_controller.h"
#include "live_events/live_event_match_controllers.h"
#include "live_events/live_events_controller.h"
#include "rewards/xp/xp_level_progress_handler.h"
#include "state/session_data.h"
#include "support/mission_test.h"
#include "ui/timers/full_screen_count_down_handler.h"

namespace corvane {
namespace {

/// A match of the schedule's horde event, in the real scene "Game".
class HordeMatch : public MissionTest {
protected:
    void startMatch(std::shared_ptr<LiveEvent> event, bool isHorde = true) {
        loadMatch(std::move(event), isHorde);
        runFrames();
    }
    /// Loads the scene, whose components have not started yet.
    void loadMatch(std::shared_ptr<LiveEvent> event, bool isHorde = true) {
        ASSERT_TRUE(event);
        ASSERT_TRUE(isHorde ? hub().setHordeSession(event) : hub().setVersusEventSession(event));
        ASSERT_TRUE(Scenes::load("Game"));
        destroyNow(GoblinSpawner::Instance());
    }

    static std::shared_ptr<LiveEvent> horde() { return LiveEventsController::Instance()->findActiveEvent("HORDE"); }

    static Ref<SceneObject> screenPart(std::string_view path) {
        return SceneObject::findByName("Screens")->findChild(path);
    }
    static SceneObject& screen() { return *screenPart("LiveEventResults"); }
    static Ref<EnemySpawner> spawner() { return LevelController::Instance()->object().find<EnemySpawner>(); }
    static std::string countIn() { return SceneObject::findByName("CountDown")->findInChildren<Text>()->text(); }
    static bool isScreenShown() { return screen().isActive(); }
};

TEST_F(HordeMatch, FieldsThePlanetsCreaturesInTheOrdinaryWavesThoughThePlayerIsNew) {
    startMatch(horde());
    land();

    ASSERT_TRUE(HordeModeController::Instance());
    EXPECT_FALSE(VersusModeController::Instance());
    EXPECT_EQ(hub().getSessionPlanet(), PlanetIds::PLANET_DESERT);
    EXPECT_FALSE(SceneObject::findByName("SafeArea")->findChild("RewardProgress")->isActive());
    // The waves hold while the match is counted in, from the hero's landing.
    EXPECT_FALSE(spawner()->isActive());
    EXPECT_EQ(countIn(), "3");
    runSeconds(2.5f);
    EXPECT_EQ(countIn(), "1");
    EXPECT_FALSE(spawner()->isActive());
    runSeconds(0.6f);
    EXPECT_EQ(countIn(), "HORDE");
    EXPECT_TRUE(spawner()->isActive());
    // In a match, being in combat means that some creature is about.
    EXPECT_TRUE(runUntil([] { return LevelInfo::Instance()->isInCombat(); }, 60));
}

// The hero's spawn has come before the horde starts, as it would were he out from the scene's start.
TEST_F(HordeMatch, CountsInAtOnceWhenTheHeroIsOutAlready) {
    loadMatch(horde());
    const Ref<HordeModeController> controller = SceneObject::findByName("LevelController")->find<HordeModeController>();
    controller->setEnabled(false);
    land();
    controller->setEnabled(true);
    runFrames();

    EXPECT_FALSE(spawner()->isActive());
    EXPECT_EQ(countIn(), "3");
    runSeconds(3.1f);
    EXPECT_EQ(countIn(), "HORDE");
    EXPECT_TRUE(spawner()->isActive());
}

TEST_F(HordeMatch, AMatchLostDuringItsCountGetsNoWaves) {
    startMatch(horde());
    land();
    level().debugEndGame(false);
    runSeconds(4);
    EXPECT_NE(countIn(), "HORDE");
    EXPECT_FALSE(spawner()->isActive());
}

TEST_F(HordeMatch, ACountThatFindsItsMatchStandingStillWaitsForItToGoOn) {
    startMatch(horde());
    land();
    // Stopped, as by a pause tapped in the very frame in which a second of the count ends, over that second; then on.
    level().gameRunning = false;
    runSeconds(2);
    EXPECT_FALSE(spawner()->isActive());
    level().gameRunning = true;
    runSeconds(3.1f);
    EXPECT_EQ(countIn(), "HORDE");
    EXPECT_TRUE(spawner()->isActive());
}

TEST_F(HordeMatch, TheEventsNameFadesAndTheCountDownKeepsTheScenesLookForWhatFollows) {
    startMatch(horde());
    land();
    runSeconds(3.1f);
    ASSERT_EQ(countIn(), "HORDE");
    const Ref<SceneObject> widget = SceneObject::findByName("CountDown");
    runSeconds(2);
    EXPECT_NEAR(widget->find<CanvasGroup>()->alpha(), 0, 0.01f);

    // A later banner on the same widget stays, as the scene's numbers do.
    widget->find<FullScreenCountDownHandler>()->AnimateCounter("2");
    runSeconds(1.2f);
    EXPECT_NEAR(widget->find<CanvasGroup>()->alpha(), 1, 0.01f);
}

TEST_F(HordeMatch, ASceneWithoutTheCountDownStartsItsWavesAtOnceAndSaysSo) {
    loadMatch(horde());
    destroyNow(SceneObject::findByName("CountDown"));
    runFrames();
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("no count-down")));
    land();
    EXPECT_TRUE(spawner()->isActive()) << "though the player is new, as in any horde";
}

TEST_F(HordeMatch, EndsWonOnItsOwnResultsAndLeavesTheCampaignAlone) {
    startMatch(horde());
    land();
    runSeconds(6);
    level().debugEndGame(true);
    ASSERT_TRUE(runUntil(isScreenShown, 10));

    EXPECT_TRUE(screenPart("LiveEventResults/Won")->isActive());
    EXPECT_FALSE(screenPart("LiveEventResults/Failure")->isActive());
    EXPECT_FALSE(screenPart("Results")->isActive());
    EXPECT_EQ(hub().getLiveEventPlayedCount(), 1);
    EXPECT_GE(hub().getLiveEventBestTime(horde()->tournamentId), 3);
    EXPECT_EQ(hub().getHighestCompletedLevel(), -1);
    // What still stood of the match has left the field.
    EXPECT_TRUE(std::ranges::none_of(LevelInfo::Instance()->getObjects(),
                                     [](const ObjectInfo& unit) { return unit.obj && unit.obj->isActive(); }));
}

TEST_F(HordeMatch, EndsLostWhenTheHeroFallsAndKeepsNoTime) {
    startMatch(horde());
    land();
    level().debugEndGame(false);
    ASSERT_TRUE(runUntil(isScreenShown, 10));

    EXPECT_TRUE(screenPart("LiveEventResults/Failure")->isActive());
    EXPECT_FALSE(screenPart("LiveEventResults/Won")->isActive());
    EXPECT_EQ(hub().getLiveEventPlayedCount(), 1);
    EXPECT_EQ(hub().getLiveEventBestTime(horde()->tournamentId), -1);
}

// A player who owns revives and has the gems for one would be offered a revive by a lost mission. A lost match is
// over, so its panel offers none, and Retry plays the same event again from its start.
TEST_F(HordeMatch, ALostMatchOffersNoReviveAndItsRetryPlaysTheEventAgain) {
    hub().completeTutorialWithoutUltraBossAnimation();
    hub().AddUsableRevives(2);
    hub().addGems(50, "Test");
    startMatch(horde());
    land();
    level().debugEndGame(false);
    ASSERT_TRUE(runUntil(isScreenShown, 10));

    for (const char* offer : {"ReviveForVideo", "ReviveForGems", "ReviveForRevive"}) {
        EXPECT_FALSE(screenPart("LiveEventResults/Failure/Choices")->findChild(offer)->isActive()) << offer;
    }
    EXPECT_FALSE(screenPart("LiveEventResults/Continue")->isActive());
    EXPECT_TRUE(screenPart("LiveEventResults/Failure/Choices/Leave/Decline")->isActive());
    EXPECT_TRUE(hub().getAndroidBackButton()) << "the back key declines";

    instantiate(loadTemplate("Prefabs/Managers/TransitionManager"));
    const Ref<LevelController> lost = LevelController::Instance();
    screenPart("LiveEventResults/Failure/Choices/Leave/Retry")->find<Button>()->click();
    ASSERT_TRUE(runUntil(
        [&] { return LevelController::Instance() && LevelController::Instance() != lost && hero().isActive(); }, 30));
    EXPECT_TRUE(HordeModeController::Instance());
    EXPECT_FALSE(isScreenShown());
    EXPECT_EQ(hub().getUsableRevives(), 2);
    EXPECT_EQ(hub().getLiveEventPlayedCount(), 1);
}

// The match is on record by its results screen alone: leaving a lost one ends no campaign mission, which would have
// reported a mission's end that never started and counted the horde's planet as one the hero has been through.
TEST_F(HordeMatch, LeavingALostMatchEndsNoCampaignMission) {
    hub().SetGDPRAnalyticsAndSupport(true);
    startMatch(horde());
    land();
    level().debugEndGame(false);
    ASSERT_TRUE(runUntil(isScreenShown, 10));

    instantiate(loadTemplate("Prefabs/Managers/TransitionManager"));
    screenPart("LiveEventResults/Failure/Choices/Leave/Decline")->find<Button>()->click();
    runFrames();
    EXPECT_THAT(eventsSent("analytics", "mission_end"), testing::IsEmpty());
    ASSERT_THAT(eventsSent("analytics", "mission_retryPopup"), testing::SizeIs(1));
    EXPECT_FALSE(hub().DesertPlanetFinished());
    EXPECT_EQ(hub().getLiveEventPlayedCount(), 1);
}

TEST_F(HordeMatch, ScalesTheXpOfItsCreaturesByTheEventsFactor) {
    auto event = std::make_shared<LiveEvent>(*horde());
    event->xpMultiplierForEnemies = 1.5f;
    startMatch(event);
    hub().sessionData().enemyXpAmount = 100;
    const Ref<SceneObject> screen = spawn("{Canvas: {}, children: [{from: Prefabs/Screens/Success}]}");
    screen->findChild("Success")->setActive(true);
    EXPECT_EQ(screen->findInChildren<XpLevelProgressHandler>()->GetTotalXp(), 150);
}

TEST_F(HordeMatch, EveryMatchControllerIsNoneOutsideItsMatch) {
    loadMission(4);
    EXPECT_FALSE(HordeModeController::Instance());
    EXPECT_FALSE(BossFightEventController::Instance());
    EXPECT_FALSE(CoopEventController::Instance());
    EXPECT_FALSE(VersusModeController::Instance());

    auto versus = std::make_shared<LiveEvent>(*horde());
    versus->eventType = "VERSUS";
    startMatch(versus, false);
    EXPECT_FALSE(HordeModeController::Instance());
    ASSERT_TRUE(VersusModeController::Instance());
    level().debugEndGame(true);
    EXPECT_TRUE(MissionController::Instance()->AreAllMandatoryObjectivesCompleted());
}

}  // namespace
}  // namespace corvane
