/*
 * Builds canvases from text and compares the screen edges of named elements, given as left,
 * bottom, right and top with y up. Besides placing single rectangles it covers window scaling,
 * clips, a canvas in front of a camera, reparenting, and rows, grids and fitters that react when
 * their children change.
 */
#include "engine/ui/layout.h"

#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "ui_test.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using LayoutTest = UiTest;

TEST_F(LayoutTest, RectShorthandPlacesByAnchorsAndMargins) {
    // Four margins are left, right, top, bottom: 10, 20, 30, 40 on a filled screen ends at 1920 -
    // 20 and 1080 - 30, and the size of 5 has no effect. The pivot goes with the anchor unless
    // set, as in the fourth case, where half of the 40 sticks out above 1080.
    const std::pair<std::string, std::array<float, 4>> cases[] = {
        {"fill", {0, 0, 1920, 1080}},
        {"{size: 200}", {860, 440, 1060, 640}},
        {"{anchor: bottom-right, at: [-48, 48], size: [380, 110]}", {1492, 48, 1872, 158}},
        {"{anchor: top, pivot: center, size: [100, 40]}", {910, 1060, 1010, 1100}},
        {"{anchor: fill, size: 5, margin: [10, 20, 30, 40]}", {10, 40, 1900, 1050}},
        {"{anchor: top-edge, height: 80, margin: [16, 8]}", {16, 992, 1904, 1072}},
        {"{anchor: [0.5, 0, 1, 0.25], margin: 10}", {970, 10, 1910, 260}},
    };
    for (const auto& [rect, edges] : cases) {
        show("{name: Box, rect: " + rect + "}");
        EXPECT_EQ(edgesOf("Box"), edges) << rect;
        // Clears the way for the next case, whose canvas and box have the same names.
        destroyNow(SceneObject::findByName("Canvas"));
    }
}

TEST_F(LayoutTest, CanvasScalesByHeightAndFollowsTheWindow) {
    show("{name: Box, rect: {anchor: top-right, at: [-20, -20], size: 100}}");
    Screen::setDisplaySize(1260, 540);
    runFrames();
    // 540 / 1080 = 0.5, so the canvas is 1260 / 0.5 = 2520 wide and the offset of 20 comes to 10
    // pixels: the right edge is at 1250.
    EXPECT_EQ(the<Canvas>("Canvas").scaleFactor(), 0.5f);
    EXPECT_EQ(the<UiRect>("Canvas").size(), (Vec2{2520, 1080}));
    EXPECT_THAT(edgesOf("Box"), ElementsAre(1200, 480, 1250, 530));
}

TEST_F(LayoutTest, ClipMovesAnElementFromItsAnchorAlsoAfterAResize) {
    show(R"({name: Screen, rect: fill, children: [{name: Tab, rect: {anchor: bottom-right, at: [-20, 0], size: 100}}],
        ClipPlayer: {defaultClip: slide, autoPlay: true, fadeSeconds: 0, clips: {slide: {length: 1, loop: true, bones: {Tab: {move: [-300, 50, 0]}}}}}})");
    // The anchor alone gives 1800 to 1900; the clip's -300 is added to that, and so it is again
    // after the resize, from 1320.
    EXPECT_EQ(edgesOf("Tab"), (std::array<float, 4>{1500, 50, 1600, 150}));
    Screen::setDisplaySize(1440, 1080);
    runFrames();
    EXPECT_EQ(edgesOf("Tab"), (std::array<float, 4>{1020, 50, 1120, 150}));
}

TEST_F(LayoutTest, CanvasInFrontOfACameraKeepsItsScreenPositions) {
    spawn("{name: Eye, at: [5, 50, 0], turn: [30, 40, 0], Camera: {}}");
    const Ref<SceneObject> canvas =
        spawn("{name: Canvas, Canvas: {}, children: [{name: Box, rect: top-left, Image: {}}]}");
    canvas->find<Canvas>()->camera = the<Camera>("Eye");
    runFrames();
    // The camera is moved and turned, yet the box covers the 100 pixels at the corner as it would
    // without one.
    EXPECT_LT(distance(centreOf("Box"), {50, 1030}), 0.1f);
    EXPECT_EQ(nameAt({95, 985}), "Box");
    EXPECT_EQ(nameAt({105, 985}), "");
    EXPECT_NEAR(distance(canvas->position(), {5, 50, 0}), 10, 0.01f);
}

TEST_F(LayoutTest, ReparentingAndCopyingKeepTheWorldOrTheAnchoredPosition) {
    show(R"({name: Small, rect: {size: 200}}, {name: Box, rect: {anchor: bottom-left, at: [10, 10], size: 20}})");
    const Ref<SceneObject> box = SceneObject::findByName("Box");
    const Ref<SceneObject> small = SceneObject::findByName("Small");

    instantiate(box, small);
    // The clone keeps (10, 10) as its offset, now from Small's corner at (860, 440).
    EXPECT_THAT(edgesOf("Box(Clone)"), ElementsAre(870, 450, 890, 470));
    box->setParent(small, Keep::WorldPose);
    EXPECT_THAT(edgesOf("Box"), ElementsAre(10, 10, 30, 30));
    // Staying put on the screen means 10 - 860 and 10 - 440 from the new anchor.
    EXPECT_EQ(the<UiRect>("Box").anchoredPosition(), (Vec2{-850, -430}));

    the<UiRect>("Box").setAnchoredPosition({5, 5});
    box->setParent(SceneObject::findByName("Canvas"), Keep::LocalPose);
    EXPECT_THAT(edgesOf("Box"), ElementsAre(5, 5, 25, 25));
}

TEST_F(LayoutTest, RowSharesSpareRoomAndFollowsItsChildren) {
    show(
        R"({name: Row, rect: {anchor: bottom-left, size: [500, 100]}, RowLayout: {padding: 10, spacing: 20, align: left},
        children: [{name: A, rect: {size: [100, 40]}}, {name: B, rect: {height: 80}, LayoutItem: {share: 1}},
                   {name: Free, rect: {size: 10}, LayoutItem: {ignored: true}}, {name: C, rect: {size: [60, 40]}}]})");
    EXPECT_THAT(edgesOf("A"), ElementsAre(10, 30, 110, 70));
    // Of the 500, padding takes 20, spacing 40 and A and C 160, which leaves B its 280. Free takes
    // no part and stays centred.
    EXPECT_THAT(edgesOf("B"), ElementsAre(130, 10, 410, 90));
    EXPECT_THAT(edgesOf("Free"), ElementsAre(245, 45, 255, 55));

    SceneObject::findByName("C")->makeFirstSibling();
    Ui::settleLayout();
    EXPECT_THAT(edgesOf("A"), ElementsAre(90, 30, 190, 70));
    destroy(SceneObject::findByName("B"));
    SceneObject::findByName("C")->setActive(false);
    runFrames();
    EXPECT_THAT(edgesOf("A"), ElementsAre(10, 30, 110, 70));
}

TEST_F(LayoutTest, GridWrapsAtItsWidthAndLeavesItemsAloneOnceDisabled) {
    show(R"({name: Grid, rect: {anchor: top-left, size: [250, 10]}, SizeFitter: {height: true},
        GridLayout: {cellSize: [100, 50], spacing: 10, align: top-left},
        children: [{name: A, rect: {}}, {name: B, rect: {}}, {name: C, rect: {}}]})");
    EXPECT_THAT(edgesOf("B"), ElementsAre(110, 1030, 210, 1080));
    // Three cells in a row would need 320 of 250, so C wraps. The fitter then makes the grid 50 +
    // 10 + 50 high.
    EXPECT_THAT(edgesOf("C"), ElementsAre(0, 970, 100, 1020));
    EXPECT_EQ(the<UiRect>("Grid").height(), 110);

    the<GridLayout>("Grid").setEnabled(false);
    // With the layout off, the gap that A leaves isn't closed.
    SceneObject::findByName("A")->setActive(false);
    runFrames();
    EXPECT_THAT(edgesOf("C"), ElementsAre(0, 970, 100, 1020));
}

TEST_F(LayoutTest, NestedFittersSettleWithinTheFrameOfAChange) {
    show(R"({name: Column, rect: {width: 120}, ColumnLayout: {stretch: true, padding: 5}, SizeFitter: {height: true},
        children: [{name: Words, rect: {width: 900}, Text: {text: one, size: 50}, SizeFitter: {height: true}}]})");
    // One line of 60 and twice the padding of 5. At the stretched width of 110 the three words
    // need three lines, so 190; the width has to be passed down before the height can come back
    // up.
    EXPECT_FLOAT_EQ(the<UiRect>("Column").height(), 70);
    the<Text>("Words").setText("one two six");
    runFrames();
    EXPECT_FLOAT_EQ(the<UiRect>("Column").height(), 190);
}

}  // namespace
}  // namespace corvane
