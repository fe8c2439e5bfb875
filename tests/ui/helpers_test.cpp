/*
 * Checks small interface helpers: timed hiding and destroying, visibility that follows another
 * object, grid sizing, the safe area and the placing of labels on the screen. The LabelLayout
 * tests call the layout directly with rectangles and need no scene, while WorldLabels puts real
 * labels over units in front of a camera and checks where they end up. The remaining tests spawn a
 * helper from text, run frames and read the objects it acts on. The order of steps inside a test
 * matters, since display size, time scale and earlier shifts carry over to its later lines.
 */
#include "campaign/map/chapter_hints.h"
#include "campaign/text/ingame_text_handler.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "skills/catalogue/skill_views.h"
#include "support/game_test.h"
#include "ui/buttons/on_off_toggle_handler.h"
#include "ui/helpers/designer_groups.h"
#include "ui/helpers/linked_visibility.h"
#include "ui/helpers/screen_helper.h"
#include "ui/helpers/screen_labels.h"
#include "ui/helpers/wait_and_destroy.h"

namespace corvane {
namespace {

using Helpers = GameTest;

TEST_F(Helpers, ARestartedWaitHidesItsObjectOnRealTimeFromTheRestart) {
    Time::setScale(0);
    const auto hint = spawn("WaitAndDestroy: {DisableInsteadOfDestroy: true}");
    // The wait is about 1 s by default. Had the restart at 0.8 s been ignored, the object would be
    // hidden long before the check at 1.7 s; counted from the restart, it goes between 0.9 and 1.1
    // s.
    runSeconds(0.8f);
    hint->find<WaitAndDestroy>()->Restart();
    runSeconds(0.9f);
    EXPECT_TRUE(hint->isActive());
    runSeconds(0.2f);
    EXPECT_FALSE(hint->isActive());

    const auto note = spawn("WaitAndDestroy: {WaitTime: 0.5}");
    runSeconds(0.6f);
    // A reference to a destroyed object turns false, which is how these checks tell destroying
    // from hiding.
    EXPECT_FALSE(note);
    const auto now = spawn("WaitAndDestroy: {}");
    // No frame runs after this call, so the object has to be gone at once.
    now->find<WaitAndDestroy>()->DestroyOrDisableNow();
    EXPECT_FALSE(now);
}

TEST_F(Helpers, AHolderHandsOverItsChildrenLastFirstAndGoesTheFrameAfter) {
    const auto pool = spawn("{name: Pool}");
    const auto holder = spawn(
        "{at: [5, 0, 0], TimedDestroy: {DestroyDelay: 1, TargetParent: /Pool}, "
        "children: [{name: A, at: [1, 0, 0]}, {name: B}, {name: C}]}");
    runSeconds(0.9f);
    EXPECT_EQ(holder->childCount(), 3);
    // This stops on the very frame in which the children leave, so that the holder can still be
    // seen alive below and gone one frame later.
    runUntil([&] { return holder->childCount() == 0; });
    ASSERT_EQ(pool->childCount(), 3);
    // Handing over from the last child to the first turns A, B, C into C, B, A in the pool.
    EXPECT_EQ(pool->child(0).name(), "C");
    EXPECT_EQ(pool->child(2).name(), "A");
    // The local position is kept, not the place in the world: A stood at x = 6 under the holder
    // and stands at x = 1 in the pool.
    EXPECT_EQ(pool->child(2).localPosition(), Vec3(1, 0, 0));
    EXPECT_TRUE(holder);
    runFrames();
    EXPECT_FALSE(holder);
}

TEST_F(Helpers, AFollowerIsHiddenUntilItsFirstFrameThenMatchesItsReference) {
    const auto reference = spawn("{name: Reference, CanvasGroup: {alpha: 0.4}}");
    const auto follower = spawn("{active: false, CanvasGroup: {}, SoftEnable: {ReferenceCanvasGroup: /Reference}}");
    follower->setActive(true);
    // Checked before any frame runs: without the zero the follower would flash at full strength
    // for one frame.
    EXPECT_EQ(follower->find<CanvasGroup>()->alpha(), 0);
    runFrames();
    EXPECT_EQ(follower->find<CanvasGroup>()->alpha(), 0.4f);
    (void)reference;
}

TEST_F(Helpers, LinkedObjectsAndComponentsFollowTheirOwner) {
    // The list of linked objects has an empty entry on purpose; it has to be passed over without
    // keeping Lamp from following.
    const auto owner = spawn(R"({children: [
        {name: Linked, LinkActiveState: {linkedObjects: [../Lamp, none]}},
        {name: Listed, ShowHideObjectsWithSelf: {AffectedObjects: [../Sign]}},
        {name: Switch, SwitchScriptsEnable: {ComponentsToSwitch: [../Spinner]}},
        {name: Lamp, active: false}, {name: Sign, active: false}, {name: Spinner, ConstantRotation: {enabled: false}}]})");
    runFrames();
    const auto part = [&](std::string_view name) { return owner->findChild(name); };
    const auto spinner = part("Spinner")->find<Component>();
    // The three owners start active, so hiding comes first; that way both passes are real changes
    // that their components must react to.
    for (const bool shown : {false, true}) {
        for (const std::string_view name : {"Linked", "Listed", "Switch"}) part(name)->setActive(shown);
        EXPECT_EQ(part("Lamp")->isActiveSelf(), shown);
        EXPECT_EQ(part("Sign")->isActiveSelf(), shown);
        EXPECT_EQ(spinner->isEnabled(), shown);
    }
}

TEST_F(Helpers, ATogglesLooksSwapAndComeBack) {
    const auto toggle = spawn(
                            "{OnOffToggleHandler: {ToggleOn: ./On, ToggleOff: ./Off}, children: [{name: On}, "
                            "{name: Off}]}")
                            ->find<OnOffToggleHandler>();
    // Starting from on, the first Toggle gives off and the second gives on again, and the two
    // looks have to be opposite each time.
    toggle->SetToggle(true);
    for (const bool state : {false, true}) {
        toggle->Toggle();
        EXPECT_EQ(toggle->GetState(), state);
        EXPECT_EQ(toggle->object().findChild("On")->isActiveSelf(), state);
        EXPECT_EQ(toggle->object().findChild("Off")->isActiveSelf(), !state);
    }
}

TEST_F(Helpers, FallenObjectsArePutBackAndHeightsHeld) {
    const auto crate = spawn(
        "{at: [3, -4, 0], CheckObjectYPositionAndReset: {YPositionToResetBelow: -3, PositionToResetTo: [0, 1, 0]}}");
    const auto float_ = spawn("{at: [3, 2, 5], KeepVerticalPosition: {TargetYPosition: 7}}");
    runFrames();
    // The whole position is replaced, x included, because the crate at -4 lies below the limit of
    // -3.
    EXPECT_EQ(crate->position(), Vec3(0, 1, 0));
    // Here x and z stay as they were and the height alone is set.
    EXPECT_EQ(float_->position(), Vec3(3, 7, 5));
}

TEST_F(Helpers, GridCellsShareTheRectangle) {
    // The padding comes off before the division: (500 - 20) / 2 = 240 for columns, and 300 / 3 =
    // 100 for rows. A spacing of 1 takes nothing off, and the side that is not adjustable keeps
    // its 40 or 50.
    const struct {
        const char* adjustor;
        Vec2 cell;
    } cases[] = {
        {"adjustableX: true, columns: 2", {240, 50}},
        {"adjustableY: true, rows: 3", {40, 100}},
    };
    for (const auto& [adjustor, cell] : cases) {
        const auto grid = spawn(std::string("{rect: {size: [500, 300]}, GridLayout: {cellSize: [40, 50], spacing: 1, "
                                            "padding: [10, 10, 0, 0]}, GridLayoutSizeAdjustor: {") +
                                adjustor + "}}");
        runFrames();
        EXPECT_EQ(grid->find<GridLayout>()->cellSize(), cell) << adjustor;
    }
    const auto spaced = spawn(
        "{rect: {size: [500, 300]}, GridLayout: {spacing: 3}, GridLayoutSizeAdjustor: {adjustableY: true, rows: 3, "
        "dynamic: true}}");
    runFrames();
    // With a spacing of 3 a cell is 6 less than its third of the height: 300 / 3 - 6 = 94, and
    // after the resize 600 / 3 - 6 = 194.
    EXPECT_EQ(spaced->find<GridLayout>()->cellSize().y, 94);
    // The resize comes after the first fit, so the dynamic setting is what makes the grid follow
    // it.
    spaced->find<UiRect>()->setHeight(600);
    runFrames();
    EXPECT_EQ(spaced->find<GridLayout>()->cellSize().y, 194);
}

TEST_F(Helpers, TheSafeAreaIsTheWholeScreenInEachOrientationAndNoRectangleMoves) {
    Screen::setDisplaySize(1920, 1080);
    EXPECT_EQ(ScreenHelper::SafeArea(), (Rect{0, 0, 1920, 1080}));
    EXPECT_FALSE(ScreenHelper::IsAnyAdjustmentNeeded());
    Screen::setDisplaySize(1080, 1920);
    // The turn to portrait has to drop the cached area; otherwise the next call would still return
    // 1920x1080.
    EXPECT_FALSE(ScreenHelper::IsSafeAreaCached());
    EXPECT_EQ(ScreenHelper::SafeArea(), (Rect{0, 0, 1080, 1920}));

    // Even a device that reports a notch.
    Screen::setDisplaySize(1920, 1080);
    Screen::setSafeAreaInsets(80, 40, 0, 20);
    EXPECT_EQ(ScreenHelper::SafeArea(), (Rect{0, 0, 1920, 1080}));
    EXPECT_FALSE(ScreenHelper::IsAnyAdjustmentNeeded());
    const auto canvas = spawn(
        "{Canvas: {}, children: [{name: Panel, rect: {anchor: left, size: 400}, SafeAreaAdjustor: "
        "{HorizontalAdjustment: Move}}]}");
    // The panel is set to move with the safe area, so its left edge would leave x = 0 if the
    // insets had any effect.
    EXPECT_NEAR(canvas->findChild("Panel")->find<UiRect>()->worldCorners()[0].x, 0, 0.01f);
}

TEST_F(Helpers, TheSafeAreaFollowsAWindowResizedWithoutTurning) {
    Screen::setDisplaySize(1280, 720);
    EXPECT_EQ(ScreenHelper::SafeArea(), (Rect{0, 0, 1280, 720}));
    // Width stays at or above height in these sizes, so the area has to follow the size itself and
    // not a change of orientation. The degenerate 1x1 comes first and the starting size last.
    for (const auto [width, height] : {std::pair{1, 1}, {300, 5}, {1280, 720}}) {
        Screen::setDisplaySize(width, height);
        EXPECT_EQ(ScreenHelper::SafeArea(), (Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}))
            << width << "x" << height;
    }
}

TEST(LabelLayout, EachLabelMovesTheLeastThatKeepsItWholeOnScreenAndOffThePanelsAndTheLabelsBeforeIt) {
    // A 1280x720 screen, with a panel at the top left and a button at the top right.
    const LabelLayout layout{.area = {8, 8, 1264, 704}, .keepOut = {{8, 520, 520, 192}, {1168, 608, 104, 104}}};
    struct Case {
        const char* what;
        std::vector<Rect> labels;
        std::vector<Vec2> shifts;
    };
    // Labels go right up to the edge of the area but keep 4 away from panels and other labels. At
    // the right edge 1200 + 200 = 1400 has to become 1272, a shift of -128. Under the panel, whose
    // lower edge is at 520, the top goes from 540 to 516, a shift of -24. In the last case the
    // second label moves up to 344, 4 above the first, and the third goes below both, to 256.
    for (const Case& test : {
             Case{"free", {{600, 300, 200, 40}}, {{0, 0}}},
             {"off the right edge", {{1200, 300, 200, 40}}, {{-128, 0}}},
             {"off the bottom", {{600, -20, 200, 40}}, {{0, 28}}},
             {"under the panel's lower edge", {{200, 500, 200, 40}}, {{0, -24}}},
             {"above the screen and under the button", {{1100, 700, 160, 40}}, {{-96, -28}}},
             {"three of one drop",
              {{600, 300, 200, 40}, {600, 300, 200, 40}, {610, 310, 200, 40}},
              {{0, 0}, {0, 44}, {0, -54}}},
         }) {
        std::vector<LabelLayout::Label> labels;
        // Empty braces mean that the label had no shift before, so nothing but the rectangles
        // decides.
        for (const Rect& rect : test.labels) labels.push_back({rect, {}});
        const std::vector<Vec2> shifts = layout.place(labels);
        ASSERT_EQ(shifts.size(), test.shifts.size()) << test.what;
        for (std::size_t i = 0; i < shifts.size(); ++i) {
            EXPECT_EQ(shifts[i], test.shifts[i]) << test.what << ", label " << i;
        }
    }
}

TEST(LabelLayout, AMovedLabelStaysWhereItWasWhileThatIsFreeAndGoesHomeOnceHomeIs) {
    LabelLayout layout{.area = {0, 0, 1280, 720}, .keepOut = {{500, 280, 300, 80}}};
    // Below the panel is as near as above it; having stood above, it stays there.
    EXPECT_EQ(layout.place(std::vector<LabelLayout::Label>{{{600, 300, 100, 40}, {0, 64}}}).front(), Vec2(0, 64));
    // With the panel gone, home is free again and wins over the previous shift.
    layout.keepOut.clear();
    EXPECT_EQ(layout.place(std::vector<LabelLayout::Label>{{{600, 300, 100, 40}, {0, 64}}}).front(), Vec2(0, 0));
}

TEST(LabelLayout, ARectangleOfALabelsOwnMovesThatLabelAloneAndLeavesTheOthersFreeToCoverIt) {
    const LabelLayout layout{.area = {0, 0, 1280, 720}};
    const Rect bar{600, 290, 100, 20};
    // The third part lists rectangles that this label alone must avoid. The bar covers heights 290
    // to 310, so the first label rises from 300 to 314.
    const std::vector<LabelLayout::Label> labels{
        {{600, 300, 100, 40}, {}, {bar}}, {{900, 300, 100, 40}, {}, {}}, {{620, 280, 100, 40}, {}, {}}};
    const std::vector<Vec2> shifts = layout.place(labels);
    EXPECT_EQ(shifts[0], Vec2(0, 14)) << "above its own bar";
    EXPECT_EQ(shifts[1], Vec2(0, 0));
    // The third label needs its top at 310, 4 below the first label's new place, and so goes from
    // 280 to 270. There it covers the bar, which is allowed, as the bar belongs to the first
    // label.
    EXPECT_EQ(shifts[2], Vec2(0, -10)) << "off the first label, over the bar";
}

class WorldLabels : public GameTest {
protected:
    // The tag is what Camera::main() looks for, so the camera has to exist before a test calls
    // groundUnder or places a label.
    WorldLabels() { spawn("{tag: MainCamera, at: [0, 20, -10], turn: [60, 0, 0], Camera: {}}"); }

    /// A unit there, with a label of that template over it.
    Ref<SceneObject> labelled(Vec3 at, std::string_view from) {
        // The label hangs under its unit, and the child is what is returned; a test that wants the
        // unit gone has to destroy the label's parent.
        return spawn(fmt::format("{{at: [{}, {}, {}], children: [{{name: Label, from: {}}}]}}", at.x, at.y, at.z, from))
            ->findChild("Label");
    }
    Ref<IngameTextHandler> speaker(Vec3 at, std::string_view from = "Prefabs/Hud/SpeechBox") {
        return labelled(at, from)->find<IngameTextHandler>();
    }
    static bool seen(const Component& label) { return label.find<ScreenLabel>()->isSeen(); }
    /// The point of the ground under that pixel.
    static Vec3 groundUnder(Vec2 pixel) {
        const Camera& camera = *Camera::main();
        const Vec3 near = camera.screenToWorldPoint({pixel.x, pixel.y, 1});
        const Vec3 far = camera.screenToWorldPoint({pixel.x, pixel.y, 2});
        // Follows the pixel's ray down to height 0. If the points at depth 1 and 2 have heights 19
        // and 18, the factor is 19 / (19 - 18) = 19 steps. The ray must not run level with the
        // ground, as the heights would then be equal and the divisor 0.
        return near + (far - near) * (near.y / (near.y - far.y));
    }
};

TEST_F(WorldLabels, ALabelIsSeenWholeOnTheScreenOrNotAtAll) {
    const Ref<Camera> camera = Camera::main();
    const Vec2 screen = camera->pixelSize();
    struct Case {
        const char* what;
        Vec3 at;
        bool isSeen;
    };
    // Pixel heights count from the bottom, so screen.y - 10 is near the top. Two units stand so
    // near an edge that their labels must shift to stay whole; the last two are out of view, and
    // their labels must hide instead of being pushed to the edge.
    for (const Case& test : {
             Case{"in the middle", groundUnder(screen / 2), true},
             {"over a unit just inside the right edge", groundUnder({screen.x - 20, screen.y / 2}), true},
             {"over a unit in the top left corner", groundUnder({10, screen.y - 10}), true},
             {"over a unit beyond the right edge", groundUnder({screen.x + 30, screen.y / 2}), false},
             {"over a unit behind the camera", {0, 0, -40}, false},
         }) {
        const Ref<IngameTextHandler> speech = speaker(test.at);
        speech->showText("Objective complete", 0);
        runFrames(2);
        EXPECT_EQ(seen(*speech), test.isSeen) << test.what;
        if (!test.isSeen) continue;
        // All parts of the label are checked by all their corners, since text or a frame could
        // stick out while the label's middle is on the screen.
        for (const Ref<Graphic>& graphic : speech->object().findAllInChildren<Graphic>()) {
            for (const Vec3& corner : graphic->uiRect().worldCorners()) {
                const Vec3 pixel = camera->worldToScreenPoint(corner);
                EXPECT_TRUE(Rect(0, 0, screen.x, screen.y).contains(pixel.xy())) << test.what;
            }
        }
        // Removes the unit with its label, so that a label from an earlier case cannot push the
        // next one aside.
        destroy(*speech->object().parent());
    }
}

TEST_F(WorldLabels, ALabelFirstLaidOutInATinyWindowIsBackOverItsUnitOnceTheWindowIsRestored) {
    Screen::setDisplaySize(1, 1);
    // Half a pixel is the middle of a 1x1 window. The middle stays on the same line of sight at
    // any window size, so the unit is in the centre after the restore too.
    const Ref<IngameTextHandler> speech = speaker(groundUnder({0.5f, 0.5f}));
    // Taken before any frame has run, this is the label's place without a shift.
    const Vec3 home = speech->object().localPosition();
    speech->showText("Objective complete", 0);
    runFrames(2);

    Screen::setDisplaySize(1280, 720);
    runFrames(2);
    EXPECT_TRUE(seen(*speech));
    EXPECT_LT(distance(speech->object().localPosition(), home), 0.01f) << "in the middle, it needs no shift";
}

TEST_F(Helpers, ContentInfoIsAddedOnce) {
    const auto item = spawn("{}");
    const auto info = ContentInfo::AddOrGet(item);
    // Written through the first reference and read through a second call below: a newly added
    // component would not have the value.
    info->LocalizedFromId = "SHOP";
    EXPECT_EQ(ContentInfo::AddOrGet(item)->LocalizedFromId, "SHOP");
    EXPECT_EQ(item->findAll<ContentInfo>().size(), 1u);
}

// These hold what a designer gives them, for screens that this game does not have; content can still set all of it.
TEST_F(Helpers, DesignerHoldersTakeEveryReferenceThatContentGives) {
    const auto quest = spawn(R"(
        QuestResultItem: {baseName: ./Name, statusImage: ./Status, xpRewardText: ./Xp, coinRewardText: ./Coins}
        children: [{name: Name, Text: {}}, {name: Status, Image: {}}, {name: Xp, Text: {}}, {name: Coins, Text: {}}])");
    const auto item = quest->find<QuestResultItem>();
    // Compares with the child's own component, so a field that was filled from the wrong child
    // would fail here.
    EXPECT_EQ(item->coinRewardText, quest->findChild("Coins")->find<Text>());
    EXPECT_EQ(item->statusImage, quest->findChild("Status")->find<Image>());

    const auto marker = spawn(R"(
        MapIcon: {iconBg: ./Back, iconImg: ./Picture, text: ./Label}
        children: [{name: Back, Image: {}}, {name: Picture, Image: {}}, {name: Label, Text: {}}])");
    EXPECT_EQ(marker->find<MapIcon>()->text, marker->findChild("Label")->find<Text>());

    const auto stats = spawn(R"(
        SkillStatsContainer:
          {skillCurrentText: ./Now, skillNextText: ./Next, startWidth: 240, rectTrans: ., isActive: true}
        children: [{name: Now, Text: {}}, {name: Next, Text: {}}])");
    const auto container = stats->find<SkillStatsContainer>();
    EXPECT_EQ(container->skillNextText, stats->findChild("Next")->find<Text>());
    EXPECT_EQ(container->startWidth, 240);
    // A single dot names the object itself, so the field has to refer back to the one that holds
    // the container.
    EXPECT_EQ(container->rectTrans, stats);
}

}  // namespace
}  // namespace corvane
