#include "campaign/map/chapters_scroll_view.h"
#include "campaign/map/derizi_galaxy_escape_animation.h"
#include "campaign/map/galaxy_map_panel.h"
#include "campaign/story/cinema_stripes.h"
#include "campaign/story/cutscene_02.h"
#include "campaign/story/cutscene_controller.h"
#include "campaign/story/intro_ship_controller.h"
#include "campaign/text/typewriter.h"
#include "combat/health/health_handler.h"
#include "enemies/boss/boss_enemy_handler.h"
#include "engine/data/content.h"
#include "engine/data/json.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "objectives/objective_handler.h"
#include "shell/localization/localizer.h"
#include "shell/transitions/transition_manager.h"
#include "support/mission_test.h"
#include "ui/mission/pause_screen_handler.h"

namespace corvane {
namespace {

template <class T = SceneObject>
Ref<T> the(std::string_view path) {
    const Ref<SceneObject> object = SceneObject::findByName(path);
    if constexpr (std::is_same_v<T, SceneObject>) {
        return object;
    } else {
        return object ? object->find<T>() : nullptr;
    }
}
bool isShown(std::string_view path) { return static_cast<bool>(SceneObject::findByName(path)); }
bool isLeaving() { return TransitionManager::Instance()->isTransitioning(); }

class Intro : public GameTest {
protected:
    Intro() {
        hub().SetGDPRAnalyticsAndSupport(true);
        EXPECT_TRUE(Scenes::load("Intro"));
        runFrames();
    }
    static IntroShipController& ship() { return *the<IntroShipController>("Ship"); }
    static float fade() { return the<Image>("Fader")->color().a; }
    static std::string shownText() { return the<Text>("Story/Line")->text(); }
    std::size_t sent(std::string_view event) const { return eventsSent("analytics", event).size(); }
};

TEST_F(Intro, WithoutATapTheFirstMissionStartsOnceThreeAndAHalfSecondsAfterTheArrival) {
    ASSERT_TRUE(runUntil([] { return isShown("IntroBeacon(Clone)"); }, 20));
    // The beacon drops a second after the arrival's event.
    runSeconds(2.4f);
    EXPECT_GT(fade(), 0.5f);
    EXPECT_FALSE(isLeaving());
    runSeconds(0.2f);
    EXPECT_TRUE(isLeaving());
    EXPECT_EQ(hub().getSessionLevel(), 0);
    EXPECT_EQ(hub().getActiveSkills()[0], SkillIds::PLAYER_SKILL_GRENADE);
    EXPECT_EQ(sent("tutorial_startTutorial"), 1);
    EXPECT_EQ(sent("menu_skipScreen"), 0);
}

TEST_F(Intro, EachTextFloatsAwayOnceReadAndTheLastFadesWhereItStands) {
    ASSERT_TRUE(runUntil([] { return shownText().starts_with(Localizer::text("INTRO_TEXT_2").substr(0, 4)); }));
    const Ref<SceneObject> first = the("Story/Line(Clone)");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->find<Text>()->text(), Localizer::text("INTRO_TEXT_1"));

    const float firstHeight = first->position().y;
    ASSERT_TRUE(runUntil([] { return shownText() == Localizer::text("INTRO_TEXT_4"); }));
    EXPECT_EQ(SceneObject::findAllByName("Story/Line(Clone)").size(), 3);
    // Each finished text sends the older ones further up.
    EXPECT_GT(first->position().y, the("Story/Line")->position().y + 2 * 75 * 0.5f);
    EXPECT_GT(first->position().y, firstHeight);
    runSeconds(2);
    EXPECT_EQ(shownText(), Localizer::text("INTRO_TEXT_4"));
    EXPECT_LT(the<Text>("Story/Line")->color().a, 0.2f);
}

TEST_F(Intro, ASecondTapBetweenHalfASecondAndThreeAfterTheFirstSkips) {
    struct Taps {
        std::vector<float> gaps;
        bool skips;
    };
    for (const Taps& taps : {Taps{{}, false}, {{0.3f}, false}, {{0.3f, 0.7f}, true}, {{4}, false}, {{4, 0.6f}, true}}) {
        ASSERT_TRUE(Scenes::load("Intro"));
        runFrames();
        ship().skipIntro();
        EXPECT_TRUE(isShown("SkipHint"));
        for (const float gap : taps.gaps) {
            runSeconds(gap);
            ship().skipIntro();
        }
        runSeconds(0.1f);
        EXPECT_EQ(fade() > 0, taps.skips) << taps.gaps.size();
        EXPECT_EQ(isShown("SkipHint"), !taps.skips);
    }
    // The hint of a lone tap fades, and the intro goes on.
    ASSERT_TRUE(Scenes::load("Intro"));
    runFrames();
    ship().skipIntro();
    runSeconds(3.5f);
    EXPECT_NEAR(the<Text>("SkipHint")->color().a, 0, 0.01f);
    EXPECT_EQ(fade(), 0);
}

TEST_F(Intro, ASkipFadesAtOnceAndStartsTheMissionOnceTwoSecondsLaterHoweverOftenItIsTapped) {
    ASSERT_TRUE(runUntil([] { return shownText().starts_with(Localizer::text("INTRO_TEXT_2").substr(0, 4)); }));
    ship().skipIntro();
    runSeconds(0.7f);
    ship().skipIntro();
    runSeconds(0.6f);
    ship().skipIntro();
    EXPECT_GT(fade(), 0.5f);
    EXPECT_FALSE(isLeaving());
    const std::string typing = shownText();
    runSeconds(0.3f);
    EXPECT_NE(shownText(), typing);
    EXPECT_TRUE(runUntil(&isLeaving, 1.5f));
    runSeconds(3);
    EXPECT_EQ(sent("menu_skipScreen"), 2);
    EXPECT_EQ(sent("tutorial_startTutorial"), 1);
}

class Cutscene : public MissionTest {
protected:
    static constexpr int kBossPlanet = 2;

    Cutscene() { playsCutscenes = true; }

    static CutsceneController& controller() { return *CutsceneController::Instance(); }
    static Cutscene02& scene() { return *findAny<Cutscene02>(); }
    static float stripeY(std::string_view stripe) {
        return the<UiRect>(std::string("CutscenePanel/") + std::string(stripe))->anchoredPosition().y;
    }
    static std::string storyText() { return the<Text>("Cutscene02(Clone)/Hud/Story/Line")->text(); }
};

TEST_F(Cutscene, PlaysOnTheThirdPlanetUntilTheTrainingIsOverAndThenOnlyWhenSwitchedOn) {
    struct Case {
        int level;
        bool trained;
        bool switchedOn;
        bool plays;
    };
    for (const Case& test : {Case{kBossPlanet, false, false, true},
                             {kBossPlanet, true, false, false},
                             {kBossPlanet, true, true, true},
                             {1, false, false, false},
                             {5, false, true, false}}) {
        hub().tutorialDailyRewardsCompleted() = test.trained;
        hub().enableCutscenes(test.switchedOn);
        loadMission(test.level);
        EXPECT_EQ(controller().isCutScenPlaying(), test.plays) << test.level;
        EXPECT_EQ(pod().object().isActiveSelf(), !test.plays) << test.level;
        EXPECT_EQ(isShown("PauseButton"), !test.plays) << test.level;
    }
}

TEST_F(Cutscene, HoldsThePodAndTheHudBehindStandingStripesThenSlidesThemOutAndLetsThePodLand) {
    loadMission(kBossPlanet);
    EXPECT_FLOAT_EQ(stripeY("Top"), -45);
    EXPECT_FLOAT_EQ(stripeY("Bottom"), 45);
    EXPECT_FALSE(isShown("Joystick"));
    EXPECT_FALSE(findAny<BossEnemyHandler>());
    runSeconds(1);
    EXPECT_FALSE(hero().isActive());

    Cutscene02& cutscene = scene();
    cutscene.TheEnd();
    cutscene.TheEnd();
    runSeconds(0.25f);
    EXPECT_GT(stripeY("Top"), -45);
    EXPECT_LT(stripeY("Top"), 45);
    runSeconds(0.3f);
    EXPECT_FALSE(isShown("CutscenePanel/Top"));
    EXPECT_TRUE(isShown("PauseButton"));
    EXPECT_TRUE(isShown("Joystick"));
    EXPECT_TRUE(findAny<BossEnemyHandler>());
    EXPECT_FALSE(isShown("Cutscene02(Clone)"));
    land();
    EXPECT_FALSE(controller().isCutScenPlaying());
    // The boss that the scene kept out of sight is fought with the mission's bar.
    EXPECT_TRUE(isShown("BossBar"));
}

TEST_F(Cutscene, TypesItsThreeTextsAndThenEmptiesTheBox) {
    loadMission(kBossPlanet);
    for (const int number : {1, 2, 3}) {
        const std::string text = Localizer::text("DERIZI_INTRO_TEXT_" + std::to_string(number));
        ASSERT_TRUE(runUntil([&] { return storyText() == text; }, 6)) << number;
    }
    runSeconds(2.1f);
    EXPECT_FALSE(storyText().empty());
    runSeconds(0.2f);
    EXPECT_EQ(storyText(), "");
}

TEST_F(Cutscene, ASecondTapBetweenHalfASecondAndThreeAfterTheFirstSkips) {
    struct Taps {
        std::vector<float> gaps;
        bool skips;
    };
    for (const Taps& taps : {Taps{{0.3f}, false}, {{1}, true}, {{4}, false}, {{4, 1}, true}}) {
        loadMission(kBossPlanet);
        scene().SkipIntro();
        EXPECT_TRUE(isShown("Cutscene02(Clone)/Hud/SkipHint"));
        for (const float gap : taps.gaps) {
            runSeconds(gap);
            scene().SkipIntro();
        }
        runSeconds(0.1f);
        EXPECT_EQ(controller().isCutScenPlaying(), !taps.skips) << taps.gaps.size();
    }
}

TEST_F(Cutscene, LeavingTheGameMeanwhileDoesNotPauseIt) {
    loadMission(kBossPlanet);
    Engine::notifyPause(true);
    runFrames();
    EXPECT_TRUE(level().gameRunning);
    EXPECT_FALSE(level().pauseScreen->isPaused());
    Engine::notifyPause(false);
}

TEST_F(Cutscene, ItsOwnAnimationEndsItAtTheLastStep) {
    loadMission(kBossPlanet);
    ASSERT_TRUE(runUntil([] { return !controller().isCutScenPlaying(); }, 20));
    EXPECT_TRUE(pod().object().isActive());
}

class BossEscape : public MissionTest {};

TEST_F(BossEscape, BorrowsTheLetterboxWhileTheBossRunsOff) {
    loadMission(2);
    land();
    EXPECT_FALSE(isShown("CutscenePanel/Top"));
    findAny<BossEnemyHandler>()->find<HealthHandler>()->getHit({}, 1e6f, DamageType::TYPE_DEFAULT, &hero(), false, "");
    ASSERT_TRUE(runUntil([] { return isShown("CutscenePanel/Top"); }, 20));
    runSeconds(0.6f);
    EXPECT_FLOAT_EQ(the<UiRect>("CutscenePanel/Top")->anchoredPosition().y, -45);
    ASSERT_TRUE(runUntil([] { return objective(0).Handler->IsFinished(); }, 25));
    runSeconds(0.6f);
    EXPECT_FALSE(isShown("CutscenePanel/Top"));
    EXPECT_FALSE(isShown("CutscenePanel/Bottom"));
}

class Letterbox : public GameTest {};

TEST_F(Letterbox, ClosesAndOpensInASecondOfRealTimeAlsoWhilePaused) {
    const Ref<SceneObject> box = spawn(R"({Canvas: {}, CinemaStripes: {TopStripe: ./Top, BottonStripe: ./Bottom},
        children: [{name: Top, rect: {anchor: top-edge, height: 90, pivot: center}},
                   {name: Bottom, rect: {anchor: bottom-edge, height: 90, pivot: center}}]})");
    CinemaStripes& stripes = *box->find<CinemaStripes>();
    const auto heights = [&] {
        return std::pair{box->findChild("Top")->find<UiRect>()->anchoredPosition().y,
                         box->findChild("Bottom")->find<UiRect>()->anchoredPosition().y};
    };
    runFrames();
    EXPECT_EQ(heights(), std::pair(45.f, -45.f));
    stripes.Close();
    runSeconds(0.5f);
    EXPECT_NEAR(heights().first, 0, 4);
    runSeconds(0.6f);
    EXPECT_EQ(heights(), std::pair(-45.f, 45.f));
    Time::setScale(0);
    stripes.Open();
    runSeconds(1.1f);
    Time::setScale(1);
    EXPECT_EQ(heights(), std::pair(45.f, -45.f));
}

class Escape : public GameTest {
protected:
    /// The third planet has just been won.
    Escape() {
        hub().setCompletedLevels(3);
        hub().tutorialFirstGameplayCompleted() = true;
        hub().tutorialAbilityUpgradeCompleted() = true;
        hub().tutorialSecondGameplayCompleted() = true;
        hub().tutorialGearUpgradeCompleted() = true;
    }
    void openMenu() {
        Screen::setDisplaySize(1920, 1080);
        ASSERT_TRUE(Scenes::load("MainMenu"));
        runFrames();
    }
    static bool takesTaps() { return the<Canvas>("Canvas")->takesTaps; }
    static bool isPopupShown() { return isShown("DeriziEscape/Popup"); }
    static int chapter() { return the<ChaptersScrollView>("Map/Scroller")->shownChapter(); }
};

TEST_F(Escape, RacesToTheEleventhChapterWithTapsAndKeysHeldUntilThePopupWhoseOkEnterPresses) {
    openMenu();
    EXPECT_TRUE(isShown("DeriziEscape"));
    EXPECT_EQ(chapter(), 1);
    EXPECT_FALSE(takesTaps());
    runSeconds(6.9f);
    EXPECT_EQ(chapter(), 1);
    runSeconds(0.3f);
    EXPECT_EQ(chapter(), 2);
    // Ten scrolls of half a second from 6.5 s, and the popup 2 s after the last.
    runSeconds(13.3f - 7.2f);
    EXPECT_EQ(chapter(), 11);
    EXPECT_FALSE(isPopupShown());
    EXPECT_FALSE(takesTaps());
    pressKey(Key::Enter);
    runSeconds(0.4f);
    EXPECT_TRUE(isPopupShown());
    EXPECT_TRUE(takesTaps());
    EXPECT_FALSE(hub().tutorialDeriziEscapedCompleted());

    pressKey(Key::Enter);
    EXPECT_TRUE(hub().tutorialDeriziEscapedCompleted());
    EXPECT_TRUE(runUntil([] { return !isLeaving() && Scenes::active() == "MainMenu" && isShown("NavigationBar"); }));
    runSeconds(1);
    EXPECT_FALSE(isShown("DeriziEscape"));
    EXPECT_TRUE(takesTaps());
}

TEST_F(Escape, JumpsOnlyTheMapToTheFirstChapter) {
    // The gear lesson comes first, and the map has been turned to the second chapter when the scene starts.
    hub().tutorialGearUpgradeCompleted() = false;
    openMenu();
    the<GalaxyMapPanel>("Map")->forceSetChapter(2);
    runSeconds(0.5f);
    ASSERT_TRUE(isShown("Dots/PreviousChapter"));
    the("Canvas")->findChild("DeriziEscape")->setActive(true);
    runFrames();
    EXPECT_EQ(chapter(), 1);
    // The dots and the sky follow the scrolls of the race, not the jump.
    EXPECT_TRUE(isShown("Dots/PreviousChapter"));
    EXPECT_FALSE(the<MeshRenderer>("Map/Nebula/Front")->isEnabled());
}

TEST_F(Escape, EndsWithItsPopupWhereTheScrollerStopsShortOfTheEleventhChapter) {
    Content::addFile("Short.yaml",
                     "{from: Config/GalaxyCampaign, Chapters: [Config/Chapters/Frontier, Config/Chapters/GreenReach,"
                     " Config/Chapters/ColdExpanse, Config/Chapters/BoneSea]}");
    typeInfo<GameData>().read(&hub(), parseJson(R"({"galaxyCampaign": "Short"})"), {});
    openMenu();
    ASSERT_TRUE(runUntil(&isPopupShown, 15));
    EXPECT_EQ(chapter(), 5);
    EXPECT_TRUE(takesTaps());
}

}  // namespace
}  // namespace corvane
