#include <functional>

#include "base/model/base_building_config.h"
#include "base/tutorial/base_building_in_game_tutorial.h"
#include "base/ui/base_building_panel.h"
#include "base/ui/base_building_pinch_to_zoom_and_slide_to_move.h"
#include "base_support.h"
#include "campaign/tutorials/tutorial_hand_handler.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "state/utils.h"

namespace corvane {
namespace {

using enum BaseBuildingType;
using enum BaseSlotState;

constexpr int kFirstSlot = 0;
constexpr int kSecondSlot = 1;
/// Past the last step: the bar has gone and the tutorial has removed itself.
constexpr int kDone = 243;

/// The base's first visit on the real scene, played as a player follows the robot: drags go through the cameras and
/// taps land on the slots and buildings where a finger would.
class BaseTutorial : public BaseTest {
protected:
    static Ref<BaseBuildingInGameTutorial> tutorial() {
        const Ref<SceneObject> holder = SceneObject::findByName("InGameTutorial");
        return holder ? holder->find<BaseBuildingInGameTutorial>() : nullptr;
    }
    static int step() {
        const Ref<BaseBuildingInGameTutorial> running = tutorial();
        return running ? running->GetTutorialState() : kDone;
    }
    static bool isShown(std::string_view name) { return static_cast<bool>(SceneObject::findByName(name)); }
    static int generatorSlot() {
        const auto generator = std::ranges::find(base().SlotList, BUILDING_STANDARD_B, &BaseSlot::BuildingType);
        return generator == base().SlotList.end() ? -1 : generator->Id;
    }

    void tapAt(Vec2 pixel) {
        InputFeed::fingerDown(0, pixel);
        runFrames();
        InputFeed::fingerUp(0, pixel);
        runFrames(2);
    }
    /// Where the base's camera shows a point of the world.
    void tapWorld(Vec3 point) {
        const Ref<SceneObject> camera = SceneObject::findByName("BaseCamera");
        tapAt(camera->find<Camera>()->worldToScreenPoint(point).xy());
    }
    void tapSlot(int id) { tapWorld(slot(id).Position); }
    /// The middle marker, over which the camera brings the slot to build on.
    void tapWhereTheHandPoints() { tapAt(*Ui::screenCentreOf(*SceneObject::findByName("TutorialMarkers/Marker0"))); }
    void swipe() {
        const Vec2 from = Screen::size() * 0.5f;
        InputFeed::fingerDown(0, from);
        runFrames();
        for (int move = 1; move <= 6; ++move) {
            InputFeed::fingerMove(0, from + Vec2{-40.0f * static_cast<float>(move), 0});
            runFrames();
        }
        InputFeed::fingerUp(0, from + Vec2{-240, 0});
        runFrames();
    }

    /// Taps a control where a finger would, if nothing else would take the tap.
    void tap(const SceneObject& control) {
        const std::optional<Vec2> centre = Ui::screenCentreOf(control);
        const Ref<SceneObject> target = centre ? Ui::tapTargetAt(*centre) : nullptr;
        ASSERT_TRUE(target && (target.get() == &control || target->isInside(control)))
            << control.path() << " is covered";
        tapAt(*centre);
    }
    void tap(std::string_view name) {
        const Ref<SceneObject> control = SceneObject::findByName(name);
        ASSERT_TRUE(control) << name << " is not shown";
        tap(*control);
    }
    /// The build button of the list's entry for that building.
    static Ref<SceneObject> buildButtonOf(BaseBuildingType type) {
        const Ref<SceneObject> content = SceneObject::findByName("BuildingList/Panel/Scroll/Viewport/Content");
        for (const Ref<SceneObject>& entry : content ? content->children() : std::vector<Ref<SceneObject>>{}) {
            const Ref<BaseBuildingPanel> panel = entry->find<BaseBuildingPanel>();
            if (panel && panel->GetAssignedBuildingType() == type)
                return Ref<SceneObject>(&panel->BuildUpgradeButton->object());
        }
        return nullptr;
    }

    /// What the player does at the step that waits for the player; time passes at the others.
    void act() {
        switch (step()) {
            case 204: swipe(); break;
            case 208:
            case 220: tapWhereTheHandPoints(); break;
            case 210:
            case 222:
                if (const Ref<SceneObject> build =
                        buildButtonOf(step() == 210 ? BUILDING_STANDARD_A : BUILDING_STANDARD_G))
                    tap(*build);
                break;
            case 212:
            case 224:
            case 237:
                if (SceneObject::findByName("SlotButtons/Face/Row/CompleteNow"))
                    tap("SlotButtons/Face/Row/CompleteNow");
                break;
            case 233: tapWorld(slot(generatorSlot()).Position); break;
            case 235:
                if (SceneObject::findByName("UpgradePanel/Panel/Buy/Buttons/Upgrade"))
                    tap("UpgradePanel/Panel/Buy/Buttons/Upgrade");
                break;
            default: break;
        }
        runSeconds(0.25f);
    }
    ::testing::AssertionResult playUntil(const std::function<bool()>& done) {
        for (float waited = 0; waited < 120; waited += 0.25f) {
            if (done()) return ::testing::AssertionSuccess();
            act();
        }
        if (done()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "stuck at step " << step();
    }
    ::testing::AssertionResult playToTheEnd() {
        return playUntil([] { return step() == kDone && base().GetTutorialSeen() && isShown("BaseScreens/Exit"); });
    }
    /// Quits with the profile as it stands and enters the base again.
    void quitAndReturn(std::string_view remote = "{}") {
        runFrames(2);
        relaunch(remote);
        enterBase();
    }
};

TEST_F(BaseTutorial, AFirstVisitLeadsByTapsFromTheWelcomeToAnUnlockedBase) {
    hub().SetGDPRAnalyticsAndSupport(true);
    BaseController& base = enterBase();
    runFrames(2);
    EXPECT_EQ(step(), 202);
    EXPECT_TRUE(base.GetIsTutorialTapLocked());
    EXPECT_FALSE(isShown("BaseScreens/Exit"));
    const int crystals = hub().getCrystals();

    ASSERT_TRUE(playUntil([] { return step() == 208; }));
    EXPECT_TRUE(base.GetIsTutorialSwipeLocked());
    EXPECT_FALSE(base.GetIsTutorialTapLocked());
    // Another slot does not do.
    tapSlot(4);
    runSeconds(0.5f);
    EXPECT_EQ(step(), 208);

    ASSERT_TRUE(playUntil([] { return step() >= 239; }));
    EXPECT_TRUE(isShown("TutorialComplete"));
    ASSERT_TRUE(playToTheEnd());
    EXPECT_EQ(slot(kFirstSlot).BuildingType, BUILDING_STANDARD_A);
    EXPECT_EQ(slot(kSecondSlot).BuildingType, BUILDING_STANDARD_G);
    EXPECT_EQ(slot(generatorSlot()).Level, 2);
    EXPECT_EQ(hub().getCrystals(), crystals + 50);
    EXPECT_FALSE(base.GetIsTutorialTapLocked());
    EXPECT_FALSE(base.GetIsTutorialSwipeLocked());
    EXPECT_EQ(base.TypeToLimitTap, BUILDING_NONE);
    EXPECT_FALSE(isShown("TutorialComplete"));
    runSeconds(6);
    EXPECT_FALSE(SceneObject::findByName("InGameTutorial"));

    // Each event once, though two steps each point at a slot and at complete-now.
    for (const char* event : {"basetutorial.start", "basetutorial.tapTheBuildingSlot", "basetutorial.clickCompleteNow1",
                              "basetutorial.clickCompleteNow2", "basetutorial.complete"})
        EXPECT_EQ(eventsSent("analytics", event).size(), 1) << event;

    quitAndReturn();
    EXPECT_FALSE(SceneObject::findByName("InGameTutorial"));
    EXPECT_TRUE(isShown("BaseScreens/Exit"));
    EXPECT_FALSE(BaseTest::base().GetIsTutorialTapLocked());
}

// Nothing of the step is saved: whatever step a player quits at, the next visit leads through to the unlock, with and
// without build times.
TEST_F(BaseTutorial, AVisitLeftAtAnyStepIsFinishedOnTheNext) {
    struct Run {
        bool timeGates;
        /// Every step that waits, for the player or for a timer.
        std::vector<int> stops;
    };
    for (const Run& run : {Run{true, {202, 204, 206, 208, 210, 212, 215, 218, 220, 222, 224, 231, 233, 235, 237, 241}},
                           Run{false, {204, 208, 210, 222, 233, 235, 241}}}) {
        const std::string remote = run.timeGates ? "{}" : R"({"BaseBuilding": {"TimeGatesEnabled": "false"}})";
        for (const int stopAt : run.stops) {
            hub().GetBaseBuilderData() = {};
            hub().savePlayerData();
            quitAndReturn(remote);
            ASSERT_TRUE(playUntil([stopAt] { return step() >= stopAt; }));
            ASSERT_EQ(step(), stopAt);

            quitAndReturn(remote);
            EXPECT_TRUE(playToTheEnd()) << "left at " << stopAt << (run.timeGates ? "" : " without build times");
            EXPECT_EQ(slot(generatorSlot()).Level, 2) << stopAt;
        }
    }
}

TEST_F(BaseTutorial, BuildingsThatStandAreLeftOut) {
    standing({{5, BUILDING_STANDARD_A}, {6, BUILDING_STANDARD_G}});
    hub().GetBaseBuilderData().TutorialSeen = false;
    enterBase();
    ASSERT_TRUE(playUntil([] { return step() >= 230; }));
    EXPECT_EQ(slot(kFirstSlot).BuildingType, BUILDING_NONE);
    EXPECT_EQ(slot(kSecondSlot).BuildingType, BUILDING_NONE);
    EXPECT_TRUE(playToTheEnd());
}

// The tutorial's slots are those of the base's configuration, whatever stands there; only when the configuration names
// none does any standard slot serve.
TEST_F(BaseTutorial, TheConfiguredSlotIsTheOneToTapAndWithoutOneAnyStandardSlotServes) {
    standing({{kFirstSlot, BUILDING_STANDARD_C}});
    hub().GetBaseBuilderData().TutorialSeen = false;
    enterBase();
    ASSERT_TRUE(playUntil([] { return step() == 208; }));
    tapSlot(4);
    runSeconds(0.5f);
    EXPECT_EQ(step(), 208) << "a free slot is not the tutorial's";

    hub().GetBaseBuilderData() = {};
    hub().savePlayerData();
    quitAndReturn();
    BaseBuildingConfig::Instance()->TutorialStandardSlotId = -1;
    ASSERT_TRUE(playUntil([] { return step() == 208; }));
    tapSlot(4);
    runSeconds(0.5f);
    EXPECT_EQ(step(), 210);
    ASSERT_TRUE(playUntil([] { return step() == 211 || step() == 212; }));
    EXPECT_EQ(slot(4).BuildingType, BUILDING_STANDARD_A);
    EXPECT_TRUE(playToTheEnd());
}

// While the list or the upgrade panel is open, taps over the base, and in the strips beside and below the panel, land
// on the area around it and do nothing. A tap that reached the generator behind the list used to open its upgrade panel
// over the list, so that the generator could go up on its own and leave the visit with no step to go on to; one on an
// empty slot took the selection and left the list standing while the robot asked for the slot again.
TEST_F(BaseTutorial, TapsAroundTheListAndTheUpgradePanelDoNothing) {
    BaseController& base = enterBase();
    // Every building and slot in sight that the panel does not cover, and the edges of the screen.
    const auto tapAround = [&](std::string_view panel, int selected) {
        const Ref<SceneObject> body = SceneObject::findByName(std::string(panel) + "/Panel");
        const auto beside = [&](Vec2 pixel) {
            const Ref<SceneObject> target = Ui::tapTargetAt(pixel);
            return pixel.x >= 0 && pixel.y >= 0 && pixel.x < Screen::size().x && pixel.y < Screen::size().y &&
                   !(target && (target == body || target->isInside(*body)));
        };
        const Camera& camera = *SceneObject::findByName("BaseCamera")->find<Camera>();
        std::vector<Vec2> taps;
        for (const BaseSlot& other : base.SlotList) {
            if (other.Id != selected) taps.push_back(camera.worldToScreenPoint(other.Position).xy());
        }
        std::erase_if(taps, [&](Vec2 pixel) { return !beside(pixel); });
        EXPECT_FALSE(taps.empty()) << "some of the base is in sight";
        const Vec2 corner = Screen::size() - Vec2{2, 2};
        for (const Vec2 edge : {Vec2{2, corner.y}, corner, Vec2{2, corner.y - 100}, Vec2{corner.x / 2, corner.y}})
            if (beside(edge)) taps.push_back(edge);
        for (const Vec2 pixel : taps) tapAt(pixel);
        runSeconds(0.5f);
    };

    ASSERT_TRUE(playUntil([] { return step() == 210; }));
    ASSERT_NE(slot(generatorSlot()).Object, nullptr);
    tapAround("BuildingList", kFirstSlot);
    EXPECT_EQ(step(), 210);
    EXPECT_EQ(base.GetSlotIndexSelectedByPlayer(), kFirstSlot);
    EXPECT_TRUE(isShown("BuildingList"));
    EXPECT_FALSE(isShown("UpgradePanel"));

    ASSERT_TRUE(playUntil([] { return step() == 222; }));
    tapAround("BuildingList", kSecondSlot);
    EXPECT_EQ(step(), 222);
    EXPECT_EQ(base.GetSlotIndexSelectedByPlayer(), kSecondSlot);

    ASSERT_TRUE(playUntil([] { return step() == 235; }));
    tapAround("UpgradePanel", generatorSlot());
    EXPECT_EQ(step(), 235);
    EXPECT_EQ(base.GetSlotIndexSelectedByPlayer(), generatorSlot());
    EXPECT_TRUE(isShown("UpgradePanel"));
    EXPECT_EQ(slot(generatorSlot()).State, STATE_COMPLETE);
    EXPECT_TRUE(playToTheEnd());
}

// Without build times a build finishes in the frame of its press. Until the robot shows the next slot, the buildings
// that stand take no tap: an upgrade panel opened then could not be closed during the visit, and the workshop's second
// level asks for a player level that a new player does not have, so its upgrade button stays locked.
TEST_F(BaseTutorial, WithoutBuildTimesTheBuildingsTakeNoTapsBetweenTheSlots) {
    quitAndReturn(R"({"BaseBuilding": {"TimeGatesEnabled": "false"}})");
    for (const int at : {215, 231}) {
        ASSERT_TRUE(playUntil([at] { return step() == at; }));
        tapSlot(kFirstSlot);
        tapSlot(kSecondSlot);
        runSeconds(0.25f);
        EXPECT_EQ(base().GetSlotIndexSelectedByPlayer(), -1) << at;
        EXPECT_FALSE(isShown("UpgradePanel")) << at;
    }
    EXPECT_TRUE(playToTheEnd());
}

// A step that waits for the build or the upgrade keeps waiting when its slot is let go; selecting the slot again
// opens its panel, and the press moves the step on.
TEST_F(BaseTutorial, LettingTheSlotOrTheGeneratorGoLeavesTheStepWaiting) {
    BaseController& base = enterBase();
    ASSERT_TRUE(playUntil([] { return step() == 210; }));
    base.HideBuildingsList(false);
    runSeconds(0.5f);
    EXPECT_EQ(base.GetSlotIndexSelectedByPlayer(), -1);
    EXPECT_EQ(step(), 210);
    select(kFirstSlot);
    runSeconds(0.5f);
    EXPECT_EQ(step(), 210);
    base.ShowBuildingsList();
    runSeconds(0.5f);

    ASSERT_TRUE(playUntil([] { return step() == 235; }));
    base.HideUpgradePanel(false);
    runSeconds(0.5f);
    EXPECT_EQ(base.GetSlotIndexSelectedByPlayer(), -1);
    EXPECT_EQ(step(), 235) << "only the upgrade's start moves it on";
    tapWorld(slot(generatorSlot()).Position);
    EXPECT_TRUE(isShown("UpgradePanel"));
    EXPECT_TRUE(playToTheEnd());
}

// Taps are free again from step 240, before the base unlocks: a tap on a building then opens its panel, and must not
// move the last steps on, or the tutorial would remove itself before it unlocks the base.
TEST_F(BaseTutorial, ATapOnABuildingAfterTheLastStepStillUnlocksTheBase) {
    enterBase();
    ASSERT_TRUE(playUntil([] { return step() == 241; }));
    tapSlot(kFirstSlot);
    EXPECT_TRUE(isShown("UpgradePanel"));
    EXPECT_EQ(step(), 241);
    runSeconds(10);
    EXPECT_TRUE(base().GetTutorialSeen());
    EXPECT_TRUE(isShown("BaseScreens/Exit"));
}

// A build left running by an interrupted visit ends while the tutorial waits for another: it must not move it on.
TEST_F(BaseTutorial, OnlyTheAwaitedBuildMovesAStepOn) {
    enterBase();
    ASSERT_TRUE(playUntil([] { return step() == 212; }));
    quitAndReturn();
    ASSERT_EQ(slot(kFirstSlot).State, STATE_BUILDING);
    ASSERT_TRUE(playUntil([] { return step() == 224; }));
    slot(kFirstSlot).BuildTimeEnd = Utils::getSystemTimestamp();
    runSeconds(0.5f);
    EXPECT_EQ(slot(kFirstSlot).State, STATE_COMPLETE);
    EXPECT_EQ(step(), 224);
    tap("SlotButtons/Face/Row/CompleteNow");
    runFrames(2);
    EXPECT_GT(step(), 224);
    EXPECT_EQ(slot(kSecondSlot).State, STATE_COMPLETE);
}

// A press that the base turns down builds nothing, so the hand must stay on the build button.
TEST_F(BaseTutorial, ARefusedBuildLeavesTheStepWaiting) {
    enterBase();
    ASSERT_TRUE(playUntil([] { return step() == 210; }));
    runSeconds(0.25f);
    BuildingConfig& armoury =
        *BaseBuildingConfig::Instance()->BuildingsConfigurationDictionary.get(BUILDING_STANDARD_A);
    const int levels = std::exchange(armoury.MaximumBuildLevel, 0);
    tap(*buildButtonOf(BUILDING_STANDARD_A));
    EXPECT_EQ(slot(kFirstSlot).State, STATE_EMPTY);
    EXPECT_EQ(step(), 210);

    armoury.MaximumBuildLevel = levels;
    tap(*buildButtonOf(BUILDING_STANDARD_A));
    EXPECT_NE(slot(kFirstSlot).State, STATE_EMPTY);
    EXPECT_GT(step(), 210);
    EXPECT_TRUE(playToTheEnd());
}

// What the scene may bind beside the steps: a line that goes by itself, the hand over a point or a control, the bar
// switched off, and the clock stopped and started again, in a scene that has no pause button.
TEST_F(BaseTutorial, TheBarTheHandAndTheClockServeSceneBindings) {
    enterBase();
    ASSERT_TRUE(playUntil([] { return step() == 204; }));
    BaseBuildingInGameTutorial& running = *tutorial();
    running.SetTutorialTextOnBarAndHideLater("Over here");
    runFrames();
    EXPECT_TRUE(isShown("TalkingPortraits/Bottom"));
    EXPECT_EQ(SceneObject::findByName("TalkingPortraits/Bottom/Speech/Line")->find<Text>()->text(), "Over here");
    runSeconds(3.5f);
    EXPECT_TRUE(isShown("TalkingPortraits/Bottom")) << "the bar waits three seconds, then one more";
    runSeconds(1.5f);
    EXPECT_FALSE(isShown("TalkingPortraits/Bottom"));

    const TutorialHandHandler& hand = *SceneObject::findByName("TutorialHand")->find<TutorialHandHandler>();
    running.setHandIndicatorWorldPosition(slot(4).Position, true, false);
    EXPECT_TRUE(hand.object().isActiveSelf());
    EXPECT_FALSE(hand.root()->isActiveSelf());
    running.SetTutorialHand(SceneObject::findByName("TutorialMarkers/Marker1"), false);
    EXPECT_TRUE(hand.root()->isActiveSelf());

    const int at = step();
    running.Stop();
    runFrames(2);
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_GT(step(), at) << "the stop moves the step on";
    running.Resume();
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(hand.object().isActiveSelf());

    running.TurnOffTalkingPortraits();
    EXPECT_FALSE(isShown("TalkingPortraits"));

    // The controller's locks, as a button of the scene sets them.
    ASSERT_TRUE(base().GetIsTutorialTapLocked());
    spawn(R"({name: Locks, Button: {onClick: [
                {target: /BaseController, call: BaseController.SetIsTutorialTapLocked, with: false},
                {target: /BaseController, call: BaseController.SetTutorialActiveBuilding, with: BUILDING_STANDARD_E}]}})")
        ->find<Button>()
        ->click();
    EXPECT_FALSE(base().GetIsTutorialTapLocked());
    EXPECT_EQ(base().GetTutorialActiveBuilding(), BUILDING_STANDARD_E);
}

TEST_F(BaseTutorial, TheUnlockIsSavedAtOnce) {
    enterBase();
    ASSERT_TRUE(playUntil([] { return base().GetTutorialSeen(); }));
    EXPECT_TRUE(hub().GetBaseBuilderData().TutorialSeen);
    const int crystals = hub().getCrystals();
    quitAndReturn();
    EXPECT_TRUE(base().GetTutorialSeen());
    EXPECT_FALSE(SceneObject::findByName("InGameTutorial"));
    EXPECT_EQ(hub().getCrystals(), crystals);
}

// The currency panel hides its taps while this says the first visit runs.
TEST_F(BaseTutorial, TheTutorialTellsWhenItBeginsAndWhenTheBaseUnlocks) {
    ASSERT_TRUE(Scenes::load("BaseBuilding"));
    std::vector<bool> told;
    tutorial()->OnBaseBuildingTutorialStateChanged.add(tutorial(), [&](bool running) { told.push_back(running); });
    runFrames(2);
    EXPECT_EQ(told, std::vector<bool>{true});
    ASSERT_TRUE(playUntil([] { return base().GetTutorialSeen(); }));
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(BaseTutorial, AnUnlockedBaseShowsNoTutorial) {
    hub().SetGDPRAnalyticsAndSupport(true);
    standing({});
    enterBase();
    runSeconds(5);
    EXPECT_FALSE(SceneObject::findByName("InGameTutorial"));
    EXPECT_FALSE(isShown("TalkingPortraits"));
    EXPECT_TRUE(isShown("BaseScreens/Exit"));
    EXPECT_TRUE(eventsSent("analytics", "basetutorial.start").empty());
}

}  // namespace
}  // namespace corvane
