#include <functional>

#include "campaign/text/typewriter.h"
#include "campaign/tutorials/tutorial_manager.h"
#include "campaign/tutorials/tutorial_trophy_room.h"
#include "engine/core/lists.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "rewards/chests/free_chest_data.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "rewards/trophies/trophy.h"
#include "shell/connectivity/check_internet_connection.h"
#include "shell/localization/localizer.h"
#include "skills/catalogue/corvane_skills.h"
#include "skills/catalogue/skill.h"
#include "support/game_test.h"
#include "support/screen_area.h"

namespace corvane {
namespace {

constexpr std::string_view kStandardSkill = "PLAYER_CLASS_SKILL_STANDARD";
constexpr std::string_view kHealthPack = "HEALTH_PACK";
/// The first upgrade of a common card.
constexpr int kFirstPrice = 20;

/// The menu's tutorials as a new player meets them, tapped through on the real scene. A tap goes where a finger would
/// and fails when something else would take it.
class MenuTutorials : public GameTest {
protected:
    /// The profile as the missions leave it after the first `planets` planets.
    static void afterPlanets(int planets) {
        profile().highestCompletedLevelIndex = planets - 1;
        hub().tutorialFirstGameplayCompleted() = planets >= 1;
        hub().tutorialAbilityUpgradeCompleted() = hub().tutorialSecondGameplayCompleted() = planets >= 2;
        hub().tutorialGearUpgradeCompleted() = planets >= 3;
        hub().tutorialDeriziEscapedCompleted() = planets >= 3;
        hub().tutorialDailyRewardsCompleted() = false;
        hub().savePlayerData();
    }
    void enter() {
        ASSERT_TRUE(Scenes::load("MainMenu"));
        runFrames(3);
    }
    /// Quits with the profile as it stands, and comes back to the menu.
    void quitAndReturn() {
        runFrames(2);
        relaunch();
        enter();
    }

    static Ref<SceneObject> named(std::string_view name) { return SceneObject::findByName(name); }
    static bool isShown(std::string_view name) { return static_cast<bool>(named(name)); }
    static TutorialManager& overlay() { return *TutorialManager::Instance(); }

    /// Whether a finger at the control's centre would reach it.
    static bool isTappable(const SceneObject& control) {
        const std::optional<Vec2> centre = Ui::screenCentreOf(control);
        const Ref<SceneObject> target = centre ? Ui::tapTargetAt(*centre) : nullptr;
        return target && (target.get() == &control || target->isInside(control));
    }
    void tap(const SceneObject& control) {
        ASSERT_TRUE(isTappable(control)) << control.path() << " is covered";
        const Vec2 centre = *Ui::screenCentreOf(control);
        InputFeed::fingerDown(0, centre);
        runFrames();
        InputFeed::fingerUp(0, centre);
        // Some buttons answer a moment later.
        runSeconds(0.2f);
    }
    void tap(std::string_view name) {
        const Ref<SceneObject> control = named(name);
        ASSERT_TRUE(control) << name << " is not shown";
        tap(*control);
    }

    void tapAt(Vec2 pixel) {
        InputFeed::fingerDown(0, pixel);
        runFrames();
        InputFeed::fingerUp(0, pixel);
        runSeconds(0.2f);
    }
    void tapAnywhere() { tapAt(Screen::size() * 0.5f); }

    /// The profile of a player whose training is over, with its trophy to claim, and `bronze` other bronze trophies.
    static void trained(int bronze) {
        hub().completeTutorial();
        const CorvaneTrophies& catalogue = *hub().getTrophies();
        hub().GetTrophiesData()[catalogue.FinishTutorial->Id] = {};
        TrophiesManager::SetTrophyProgressToCompleted(catalogue.FinishTutorial);
        for (const auto& [id, trophy] : catalogue.TrophiesDictionary) {
            if (bronze == 0) break;
            if (trophy->Tier != catalogue.BronzeTier || trophy == catalogue.FinishTutorial || trophy->isDailyTask ||
                trophy->Legacy)
                continue;
            hub().GetTrophiesData()[id] = {.Progress = trophy->TargetValueProgress};
            --bronze;
        }
        hub().InitTrophiesAmount();
        hub().savePlayerData();
    }
    static bool isTrophyTutorialAt(std::string_view hint) {
        return isShown("TrophyRoomTutorial") &&
               contains(named("TutorialOverlay/Hint/Text")->find<Typewriter>()->getText(), Localizer::text(hint));
    }

    /// Where the object's rectangle lies, in the units that every screen canvas shares.
    static Rect areaOf(std::string_view name) { return areaOf(*named(name)); }
    static Rect areaOf(const SceneObject& object) { return screenAreaOf(object); }
    /// Where the letters of a control's label stand: a line as long as its text, in the middle of its rectangle.
    static Rect inkOf(const SceneObject& control) {
        const Text& label = *control.findInChildren<Text>();
        const Rect area = areaOf(label.object());
        const Vec2 ink = componentMin(label.preferredSize() * area.size() / label.uiRect().size(), area.size());
        return {area.center().x - ink.x / 2, area.center().y - ink.y / 2, ink.x, ink.y};
    }
    static Rect screenArea() { return areaOf(Canvas::rootOf(*named("TutorialOverlay"))->object()); }
    /// What our layout keeps clear at a step whose hand points at the middle of `control`: the glove leans in as laid
    /// out, with no swing to keep its wrist on the screen that would lay it along the label, and past half-way it is
    /// off the label; the box, when shown, stands on the screen, off the control and under no part of the glove.
    static void expectClearAround(const SceneObject& control, bool withHint) {
        const std::vector<Vec2> glove = gloveOnScreen();
        EXPECT_NEAR(distance(glove.front(), areaOf(control).center()), 0, 2) << control.path();
        EXPECT_EQ(named("TutorialHand/Rig/Root")->localRotation(), Quat::identity()) << control.path();
        const Rect ink = inkOf(control);
        for (std::size_t along = glove.size() / 2; along < glove.size(); ++along) {
            EXPECT_FALSE(ink.contains(glove[along])) << control.path() << " " << along;
        }
        if (!withHint) return;
        const Rect hint = areaOf("TutorialOverlay/Hint");
        EXPECT_EQ(screenArea().intersection(hint), hint) << control.path();
        EXPECT_FALSE(hint.overlaps(areaOf(control))) << control.path();
        for (const Vec2 point : glove) EXPECT_FALSE(hint.contains(point)) << control.path();
    }
    static constexpr std::pair<int, int> kScreens[] = {{1024, 768}, {1280, 720}, {2520, 1080}};

    /// Points along the glove on the screen, from its fingertip to its wrist.
    static std::vector<Vec2> gloveOnScreen() {
        const Camera& camera = *named("TutorialHand/Rig/Camera")->find<Camera>();
        const Vec3 tip = named("TutorialHand/Rig/Root")->position();
        const Vec3 wrist = named("TutorialHand/Rig/Root/Glove/Wrist")->position();
        std::vector<Vec2> points;
        for (const float along : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) {
            points.push_back(camera.worldToScreenPoint(tip + (wrist - tip) * along).xy());
        }
        return points;
    }

    /// The control of the step in hand: the last one lifted that has a button.
    static Ref<SceneObject> liftedControl() {
        const std::vector<Ref<SceneObject>>& lifted = overlay().highlighted();
        for (auto control = lifted.rbegin(); control != lifted.rend(); ++control) {
            if (*control && (*control)->isActive() && (*control)->findInChildren<Button>()) return *control;
        }
        return {};
    }
    /// Taps whatever the tutorial lifts until `done`, as a player following the hand would; `tapped` gets the names of
    /// the controls.
    void followTheTutorial(const std::function<bool()>& done, std::vector<std::string>* tapped = nullptr) {
        for (int taps = 0; taps < 12 && !done(); ++taps) {
            Ref<SceneObject> control;
            ASSERT_TRUE(runUntil([&] { return (control = liftedControl()) && isTappable(*control); }, 6))
                << "nothing to tap after " << taps << " taps";
            if (tapped) tapped->push_back(control->name());
            tap(*control);
            runSeconds(0.4f);
        }
        EXPECT_TRUE(done());
    }
    /// The last step: the planet's Play button, lifted.
    static bool playIsOffered(int planet) {
        const Ref<SceneObject> play = named("PlanetPopup/Window/Buttons/Play");
        return play && liftedControl() == play &&
               contains(named("PlanetPopup/Window/Header/Title")->find<Text>()->text(), std::to_string(planet));
    }
};

TEST_F(MenuTutorials, TheMenuStartsTheTutorialThatThePlayerHasReached) {
    const std::pair<int, const char*> stages[] = {
        {1, "TutorialAbilityUpgrade"}, {2, "TutorialUpgradeGear"}, {3, "TutorialDailyReward"}};
    for (const auto& [planets, tutorial] : stages) {
        afterPlanets(planets);
        enter();
        EXPECT_TRUE(isShown(tutorial)) << planets;
        EXPECT_EQ(count_if(std::begin(stages), std::end(stages), [](auto stage) { return isShown(stage.second); }), 1);
        EXPECT_TRUE(isShown("TutorialOverlay/Fade"));
    }
    hub().completeTutorial();
    enter();
    EXPECT_FALSE(isShown("TutorialOverlay/Fade"));
}

TEST_F(MenuTutorials, TheSkillTutorialLeadsByTapsFromAnUpgradeToThePlayButtonOfPlanetTwo) {
    afterPlanets(1);
    hub().addTokens(kStandardSkill, 3);
    hub().addCoins(kFirstPrice - 1 - hub().getCoins(), "Test", false);
    hub().SetGDPRAnalyticsAndSupport(true);
    enter();
    // The cards that the player earned stay: none is taken for the lesson.
    EXPECT_EQ(hub().getTokenCount(kStandardSkill), 3);
    EXPECT_EQ(hub().getActiveSkills()[2], SkillIds::PLAYER_SKILL_HEALTH_PACK);
    // One coin short is the whole price, not one coin.
    EXPECT_EQ(hub().getCoins(), 2 * kFirstPrice - 1);

    runSeconds(0.5f);
    EXPECT_FALSE(isTappable(*named("GalaxyButton")));
    tap("PassivesButton");
    tap("Passives/Content/Stage/Actions/Upgrade");
    // The hand points at the middle of the confirmation, and the robot speaks from below it and a little to its left,
    // 0.3 and 1.5 of the box's own size.
    runSeconds(0.5f);
    const Rect confirm = areaOf("SkillUpgrade/Window/Buttons/Upgrade");
    EXPECT_NEAR(distance(gloveOnScreen().front(), confirm.center()), 0, 2);
    const Rect hint = areaOf("TutorialOverlay/Hint");
    const Vec2 fromConfirm = (hint.center() - confirm.center()) / hint.size();
    EXPECT_NEAR(fromConfirm.x, -0.3f, 0.01f);
    EXPECT_NEAR(fromConfirm.y, -1.5f, 0.01f);
    // While the upgrade is to be confirmed, the popup cannot be closed.
    named("SkillUpgrade/Window/Close")->find<Button>()->click();
    EXPECT_TRUE(isShown("SkillUpgrade"));
    tap("SkillUpgrade/Window/Buttons/Upgrade");
    EXPECT_EQ(hub().getSkillLevel(kStandardSkill), 1);
    EXPECT_EQ(hub().getTokenCount(kStandardSkill), 2);
    tap("SkillUpgrade/Window/Close");
    EXPECT_FALSE(isShown("SkillUpgrade"));
    runSeconds(0.5f);
    tap("GalaxyButton");
    runSeconds(1.5f);
    tap("Center/ChapterMap/Planet 2/Select");
    EXPECT_FALSE(isShown("Center/ChapterMap/Planet 2/Body"));
    EXPECT_FALSE(isShown("PlanetPopup/Window/Close"));
    runSeconds(0.5f);
    tap("PlanetPopup/Window/Buttons/Play");
    EXPECT_EQ(hub().getSessionLevel(), 1);
    EXPECT_EQ(eventsSent("analytics", "tutorial_secondMissionStart").size(), 1);
}

// From 4:3 to 21:9, the box and the glove stand where the lessons place them and still leave the control's label, the
// box's words and the screen's edge alone.
TEST_F(MenuTutorials, TheUpgradeAndShopLessonsStayClearOfTheirControlsOnEveryScreen) {
    for (const auto& [width, height] : kScreens) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Screen::setDisplaySize(width, height);
        afterPlanets(1);
        enter();
        runSeconds(0.5f);
        tap("PassivesButton");
        tap("Passives/Content/Stage/Actions/Upgrade");
        runSeconds(0.5f);
        expectClearAround(*named("SkillUpgrade/Window/Buttons/Upgrade"), true);

        afterPlanets(3);
        profile().freeChests.assign(2, FreeChestData{});
        profile().totalFreeChests = 0;
        enter();
        runSeconds(1);
        expectClearAround(*named("NavigationBar/Buttons/ShopButton"), true);
        tap("ShopButton");
        ASSERT_TRUE(runUntil([] { return isShown("FreeChests/Tiles/First") && isTappable(*named("First")); }, 6));
        runSeconds(1);
        tap("FreeChests/Tiles/First");
        ASSERT_TRUE(runUntil([] { return isShown("TapToOpen") && isTappable(*named("TapToOpen")); }, 6));
        tap("ChestOpening/TapToOpen");
        ASSERT_TRUE(runUntil([] { return isShown("TutorialHand/Rig/Root"); }, 6));
        runSeconds(0.5f);
        expectClearAround(*named("ChestOpening/Buttons/Continue"), false);
    }
}

TEST_F(MenuTutorials, TheSkillTutorialTakesNoCoinsOrCardsOnceTheSkillHasGoneUp) {
    afterPlanets(1);
    hub().increaseSkillLevel(kStandardSkill, 1);
    hub().addCoins(kFirstPrice - hub().getCoins(), "Test", false);
    const std::array<SkillIds, 3> slots = hub().getActiveSkills();
    enter();
    EXPECT_EQ(hub().getTokenCount(kStandardSkill), 0);
    EXPECT_EQ(hub().getCoins(), kFirstPrice);
    EXPECT_EQ(hub().getActiveSkills(), slots);
    followTheTutorial([] { return playIsOffered(2); });
}

// A player may quit at any step, or lose the mission it leads to: the next visit leads to the Play button again.
TEST_F(MenuTutorials, EveryStepOfTheUpgradeTutorialsCanBeLeftAndFinishedLater) {
    for (const int planets : {1, 2}) {
        for (int stopAfter = 0; stopAfter <= 7; ++stopAfter) {
            afterPlanets(planets);
            enter();
            for (int taps = 0; taps < stopAfter && !playIsOffered(planets + 1); ++taps) {
                ASSERT_TRUE(runUntil([] { return liftedControl() && isTappable(*liftedControl()); }, 6));
                tap(*liftedControl());
                runSeconds(0.4f);
            }
            quitAndReturn();
            followTheTutorial([planets] { return playIsOffered(planets + 1); });
            EXPECT_EQ(hub().getSkillLevel(planets == 1 ? kStandardSkill : kHealthPack), 1)
                << planets << " " << stopAfter;
            const std::string_view skill = planets == 1 ? kStandardSkill : kHealthPack;
            hub().increaseSkillLevel(skill, -hub().getSkillLevel(skill));
        }
    }
}

TEST_F(MenuTutorials, TheFreeChestOfTheShopEndsTheTrainingWithItsTrophyAndResumesAfterAnyStep) {
    hub().SetGDPRAnalyticsAndSupport(true);
    for (int stopAfter = 0; stopAfter <= 4; ++stopAfter) {
        afterPlanets(3);
        // As a new profile has them: both ready, and none made since.
        profile().freeChests.assign(2, FreeChestData{});
        profile().totalFreeChests = 0;
        enter();
        if (stopAfter == 0) {
            // The way leads into the shop, and the robot speaks from below and to the right of its button, 0.6 and
            // 1.8 of the box's own size.
            runSeconds(1);
            EXPECT_EQ(liftedControl(), named("NavigationBar/Buttons/ShopButton"));
            const Rect hint = areaOf("TutorialOverlay/Hint");
            const Vec2 fromStore = (hint.center() - areaOf("NavigationBar/Buttons/ShopButton").center()) / hint.size();
            EXPECT_NEAR(fromStore.x, 0.6f, 0.01f);
            EXPECT_NEAR(fromStore.y, -1.8f, 0.01f);
        }
        // The chest is tapped where the shop's row has brought it, and the row holds still while it is.
        const std::string_view steps[] = {"ShopButton", "FreeChests/Tiles/First", "ChestOpening/TapToOpen",
                                          "ChestOpening/Buttons/Continue"};
        for (int step = 0; step < stopAfter; ++step) {
            ASSERT_TRUE(runUntil([&] { return isShown(steps[step]) && isTappable(*named(steps[step])); }, 6));
            if (step == 1) {
                EXPECT_FALSE(named("Shop/Content/ShopScrollView")->find<ScrollView>()->isEnabled());
                // As the hand, which comes once the row has stopped.
                runSeconds(1);
            }
            tap(steps[step]);
        }
        if (stopAfter == 3) {
            // The hand points at the middle of Continue.
            ASSERT_TRUE(runUntil([] { return isShown("TutorialHand/Rig/Root"); }, 6));
            runSeconds(0.5f);
            EXPECT_NEAR(distance(gloveOnScreen().front(), areaOf("ChestOpening/Buttons/Continue").center()), 0, 2);
        }
        quitAndReturn();
        // Once the chest has been opened, the shop's button leads straight to the map's, which ends the training.
        std::vector<std::string> tapped;
        followTheTutorial([] { return hub().isTutorialCompleted(); }, &tapped);
        const std::vector<std::string> opened{"ShopButton", "GalaxyButton"};
        const std::vector<std::string> unopened{"ShopButton", "First", "TapToOpen", "Continue", "GalaxyButton"};
        EXPECT_EQ(tapped, stopAfter >= 2 ? opened : unopened) << stopAfter;
        EXPECT_TRUE(isShown("Canvas/Panels/Galaxy"));
        EXPECT_FALSE(isShown("TutorialOverlay/Hint"));
        EXPECT_TRUE(named("Canvas/Panels")->findChild("Shop/Content/ShopScrollView")->find<ScrollView>()->isEnabled());
        EXPECT_TRUE(hub().getTrophies()->FinishTutorial->IsReadyToClaim()) << stopAfter;
        EXPECT_TRUE(hub().allowedNotifications());
        EXPECT_TRUE(named("Menu")->find<CheckInternetConnection>()->isEnabled());
        EXPECT_FALSE(isShown("TutorialOverlay/Fade"));
        EXPECT_FALSE(isShown("TutorialHand"));
    }
    EXPECT_EQ(eventsSent("analytics", "tutorial_finish").size(), 5);
    EXPECT_GE(eventsSent("analytics", "tutorial_openRewardChest").size(), 1);
}

TEST_F(MenuTutorials, TheTrophyRoomHasTheTrainingTrophyClaimedAndEndsOnATapAnywhere) {
    // With eleven bronze trophies, the claim brings the collection's skill before the cards.
    for (const int bronze : {0, 11}) {
        trained(bronze);
        enter();
        tap("TrophiesButton");
        runSeconds(2);
        ASSERT_TRUE(isTrophyTutorialAt("TROPHY_TUTORIAL_1"));
        EXPECT_FALSE(named("Trophies/Content/Grid")->find<ScrollView>()->isEnabled());
        // The back key does not lead out of the room.
        hub().executeAndroidBackButtonAction();
        EXPECT_TRUE(isShown("Panels/Trophies"));

        tapAnywhere();
        tap(*named("TrophyRoomTutorial")->find<TutorialTrophyRoom>()->ClaimReward);
        EXPECT_TRUE(hub().getTrophies()->FinishTutorial->IsFinished());
        if (bronze > 0) {
            ASSERT_TRUE(runUntil([] { return isShown("RewardPanel/TapToOpen"); }, 3));
            tap("RewardPanel/TapToOpen");
            ASSERT_TRUE(runUntil([] { return isShown("RewardPanel/Continue"); }, 8));
            runSeconds(1);
            tap("RewardPanel/Continue");
        }
        ASSERT_TRUE(runUntil([] { return isShown("CardsGiving/Continue"); }, 8));
        runSeconds(3.5f);
        EXPECT_TRUE(isTrophyTutorialAt("TROPHY_TUTORIAL_4")) << bronze;
        // The robot speaks from the left of the cards' Continue, one box's width over and half its height up.
        const Rect hint = areaOf("TutorialOverlay/Hint");
        const Vec2 fromContinue = (hint.center() - areaOf("CardsGiving/Continue").center()) / hint.size();
        EXPECT_NEAR(fromContinue.x, -1, 0.01f);
        EXPECT_NEAR(fromContinue.y, 0.5f, 0.01f);
        tap("CardsGiving/Continue");
        runSeconds(0.5f);
        ASSERT_TRUE(isTrophyTutorialAt("TROPHY_TUTORIAL_5"));
        tapAnywhere();
        EXPECT_TRUE(hub().tutorialTrophyRoomCompleted());
        runSeconds(1.5f);
        EXPECT_FALSE(isShown("TutorialOverlay/Fade"));
        EXPECT_TRUE(named("Trophies/Content/Grid")->find<ScrollView>()->isEnabled());
        hub().tutorialTrophyRoomCompleted() = false;
    }
}

// The trophy room's boxes stand on every screen, and the one beside the cards' Continue leaves the line of bonus gems
// above it alone.
TEST_F(MenuTutorials, TheTrophyRoomLessonStaysClearOfTheRewardsOnEveryScreen) {
    for (const auto& [width, height] : kScreens) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Screen::setDisplaySize(width, height);
        trained(0);
        enter();
        tap("TrophiesButton");
        runSeconds(2);
        ASSERT_TRUE(isTrophyTutorialAt("TROPHY_TUTORIAL_1"));
        const Rect first = areaOf("TutorialOverlay/Hint");
        EXPECT_EQ(screenArea().intersection(first), first);
        tapAnywhere();
        tap(*named("TrophyRoomTutorial")->find<TutorialTrophyRoom>()->ClaimReward);
        ASSERT_TRUE(runUntil([] { return isShown("CardsGiving/Continue"); }, 8));
        runSeconds(3.5f);
        ASSERT_TRUE(isTrophyTutorialAt("TROPHY_TUTORIAL_4"));
        const Rect hint = areaOf("TutorialOverlay/Hint");
        EXPECT_EQ(screenArea().intersection(hint), hint);
        EXPECT_FALSE(hint.overlaps(areaOf("CardsGiving/Continue")));
        ASSERT_TRUE(isShown("CardsGiving/BonusGems"));
        for (const Ref<SceneObject>& part : named("CardsGiving/BonusGems")->children()) {
            if (part->isActive()) EXPECT_FALSE(hint.overlaps(areaOf(*part))) << part->name();
        }
        hub().tutorialTrophyRoomCompleted() = false;
    }
}

// The fix for a room left after the claim: the trophy is not armed again, and the visit goes to the closing tap.
TEST_F(MenuTutorials, ATrophyRoomLeftBeforeTheEndStartsAgainWithoutPayingTwice) {
    trained(0);
    enter();
    tap("TrophiesButton");
    runSeconds(1);
    // Another panel breaks the run off: the overlay goes, and the next visit starts from the beginning.
    named("GalaxyButton")->find<Button>()->click();
    runSeconds(1.5f);
    EXPECT_FALSE(isShown("TrophyRoomTutorial"));
    EXPECT_FALSE(isShown("TutorialOverlay/Fade"));
    named("TrophiesButton")->find<Button>()->click();
    runSeconds(1);
    EXPECT_TRUE(isTrophyTutorialAt("TROPHY_TUTORIAL_1"));

    tapAnywhere();
    tap(*named("TrophyRoomTutorial")->find<TutorialTrophyRoom>()->ClaimReward);
    ASSERT_TRUE(runUntil([] { return isShown("CardsGiving/Continue"); }, 8));
    // Quitting hands out what the cards panel still owed.
    quitAndReturn();
    const auto paid = std::pair(hub().getGems(), profile().tokens);
    EXPECT_GT(paid.first, 0);
    tap("TrophiesButton");
    runSeconds(1);
    EXPECT_TRUE(isTrophyTutorialAt("TROPHY_TUTORIAL_5"));
    EXPECT_TRUE(hub().getTrophies()->FinishTutorial->IsFinished());
    tapAnywhere();
    EXPECT_TRUE(hub().tutorialTrophyRoomCompleted());
    EXPECT_EQ(std::pair(hub().getGems(), profile().tokens), paid);
}

}  // namespace
}  // namespace corvane
