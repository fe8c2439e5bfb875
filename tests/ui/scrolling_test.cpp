/*
 * Builds small canvases from text and checks the components around scroll views: handing on drags,
 * gliding to an element, switching elements off, scrolling by itself, pinning an icon and telling
 * swipes. Drags are mostly sent by calling the handlers directly, while swipes go through the
 * input feed and need frames to be noticed. Views and elements are found by name in the canvas
 * shown last. Positions are worked out for a display of 1920 by 1080, which is set before each
 * canvas is spawned.
 */
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/scroll_view.h"
#include "leaderboards/local_leaderboard_handler.h"
#include "support/game_test.h"
#include "ui/scrolling/drag_sender.h"
#include "ui/scrolling/scroll_rect_extended.h"
#include "ui/scrolling/scroll_to_object_handler.h"
#include "ui/scrolling/snap_group.h"
#include "ui/scrolling/swipe_script.h"

namespace corvane {
namespace {

class ScrollingTest : public GameTest {
protected:
    void show(const std::string& children) {
        Screen::setDisplaySize(1920, 1080);
        canvas = spawn("{name: Canvas, Canvas: {}, children: [" + children + "]}");
        runFrames();
    }
    // Searches at any depth. The result is dereferenced at once, so the name must exist, and it
    // should be unique in the canvas.
    SceneObject& named(const std::string& name) const { return *canvas->findChild("**/" + name); }
    template <class T>
    T& the(const std::string& name) const {
        return *named(name).find<T>();
    }
    /// A sideways view 400 wide, with an element 200 wide at 1000.
    void showRow(int contentWidth, const std::string& components) {
        show("{name: View, rect: {size: 400}, ScrollView: {content: ./Content, horizontal: true, vertical: false}, " +
             components + ", children: [{name: Content, rect: {anchor: left, size: [" + std::to_string(contentWidth) +
             ", 400]}, children: [{name: Item, rect: {anchor: left, pivot: center, at: [1000, 0], size: 200}}]}]}");
    }

    Ref<SceneObject> canvas;
};

/// A list nested between a sideways row and a column, which may hand its drags to either.
class NestedScrolling : public ScrollingTest {
protected:
    // The prevention text goes into the inner list's fields as it is. Inertia is off so that
    // content moves only by the drag itself. All three views have a child called Content, so it
    // has to be reached through its view and not by name.
    void showNested(const std::string& prevention) {
        const std::string rest = "rect: {size: 400}, children: [{name: Content, rect: {size: 2000}}]}";
        const std::string view = "{content: ./Content, horizontal: true, inertia: false";
        show("{name: Row, ScrollView: " + view + "}, " + rest + ", {name: Column, ScrollView: " + view + "}, " + rest +
             ", {name: Inner, ScrollRectExtended: " + view + ", " + prevention +
             ", HorizontalScrollingSrollRectReference: ../Row, VerticalScrollingSrollRectReference: ../Column}, " +
             rest);
    }
    /// Drags the inner list by the move, and says which view's content moved; "" when none did.
    std::string drag(Vec2 move) {
        // One event serves for begin, move and end; its delta is the whole move, so the first move
        // alone decides the routing.
        const PointerEvent event{.position = Vec2{960, 540} + move, .delta = move};
        ScrollView& inner = the<ScrollView>("Inner");
        inner.onDragBegin(event);
        inner.onDrag(event);
        inner.onDragEnd(event);
        std::string moved;
        for (const std::string name : {"Row", "Column", "Inner"}) {
            const ScrollView& scrolled = the<ScrollView>(name);
            if (scrolled.content->anchoredPosition() != Vec2{}) moved += name;
            // Puts the content back for the next drag in the same test. Which view is being
            // dragged and where drags are routed is left as it is, and later checks depend on
            // that.
            scrolled.content->setAnchoredPosition({});
        }
        return moved;
    }
};

TEST_F(NestedScrolling, AFirstMovePastTheThresholdHandsASidewaysDragToTheRow) {
    showNested("PreventHorizontalScrolling: true");
    EXPECT_EQ(drag({3, 12}), "Inner");
    // Too short to be routed, so the list keeps it. It has to come before the sideways drag, whose
    // routing would outlast it and take this one to the row as well.
    EXPECT_EQ(drag({4, 4}), "Inner");
    EXPECT_EQ(drag({12, 3}), "Row");
    EXPECT_FALSE(the<ScrollView>("Row").isDragged());
}

// The end of a drag forgets only that it was routed, not where it went.
TEST_F(NestedScrolling, AShortFirstMoveKeepsTheRoutingOfTheDragBefore) {
    showNested("PreventHorizontalScrolling: true");
    EXPECT_EQ(drag({12, 3}), "Row");
    // The list gets a begin without a move and the row a move without a begin, so neither scrolls.
    // The list never hears of the end and still counts as dragged.
    EXPECT_EQ(drag({4, 4}), "") << "begun by the list, moved and ended on the row";
    EXPECT_TRUE(the<ScrollView>("Inner").isDragged());
}

TEST_F(NestedScrolling, WithBothOuterViewsTheMovesOfADragHandedToTheColumnGoToTheRow) {
    showNested("PreventHorizontalScrolling: true, PreventVerticalScrolling: true");
    // The column gets the begin, but the move and the end go to the row, which ignores a move it
    // did not see begin. The column is therefore left in its drag.
    EXPECT_EQ(drag({3, 12}), "");
    EXPECT_TRUE(the<ScrollView>("Column").isDragged());
    EXPECT_FALSE(the<ScrollView>("Row").isDragged());
}

TEST_F(ScrollingTest, GlidesToAnElementOnlyInContentTwiceAsWideAsTheView) {
    // At 700 the content is narrower than twice 400, so nothing moves and the callback stays
    // silent. At 800 the element lies past the content's end and the glide stops at 1. At 2400
    // there are 2000 to travel, and 0.425 of that is 850: the view then covers 850 to 1250, with
    // the element at 900 to 1100 inside.
    for (const auto& [width, position] : {std::pair{700, 0.f}, {800, 1.f}, {2400, 0.425f}}) {
        showRow(width, "ScrollToObjectHandler: {Offset: [100, 0]}");
        bool completed = false;
        the<ScrollToObjectHandler>("View").onCompleteScrolling = {canvas, [&] { completed = true; }};
        the<ScrollToObjectHandler>("View").ScrollHorizontally(&the<UiRect>("Item"));
        runSeconds(0.6f);
        EXPECT_NEAR(the<ScrollView>("View").normalizedPosition().x, position, 0.001f);
        EXPECT_EQ(completed, position > 0);
    }
}

TEST_F(ScrollingTest, ElementsOutOfViewAreSwitchedOff) {
    showRow(2400,
            "DisableWhenInvisibleOnScroll: {Viewport: ., ScrollContent: ./Content, ElementsParent: ./Content, "
            "ElementsToDisable: [./Content/Item]}");
    // Both limits count as shown: the element is on from -1150 to -450, a band of 700 for a view
    // of 400. The first step switches it off and the second must bring it back.
    for (const auto& [x, isShown] : {std::pair{-449.f, false}, {-450.f, true}, {-1150.f, true}, {-1151.f, false}}) {
        named("Content").setLocalPosition({x, 0, 0});
        runFrames();
        EXPECT_EQ(named("Item").isActiveSelf(), isShown) << x;
    }
}

TEST_F(ScrollingTest, AutoScrollStopsShortOfTheBottomAndStartsOverWhenShown) {
    show(
        "{name: View, rect: {size: 400}, ScrollView: {content: ./Content}, ScrollRectAutoScroll: {scrollSpeed: 0.7}, "
        "children: [{name: Content, rect: {anchor: top, size: [400, 2000]}}]}");
    runSeconds(2);
    // A position of 1 is the top and 0 the bottom. The content can travel 1600, so stopping at
    // 0.02 leaves it about 32 short.
    EXPECT_NEAR(the<ScrollView>("View").normalizedPosition().y, 0.02f, 0.002f);
    named("View").setActive(false);
    named("View").setActive(true);
    // No frame runs in between, so the jump to the top has to happen in the enabling itself.
    EXPECT_FLOAT_EQ(the<ScrollView>("View").normalizedPosition().y, 1);
}

// Stands in for the object that receives forwarded drags and counts them.
struct Listener : Component, DragHandler {
    void onDrag(const PointerEvent&) override { ++moves; }
    int moves = 0;
};

TEST_F(ScrollingTest, AnIconIsPinnedWhileItsGroupPassesTheSnapRectangleOfTheLeagueList) {
    show(
        "{name: List, LocalLeaderboardHandler: {snapParent: ./Snap}, children: [{name: Snap, rect: {size: 50}}]}, "
        "{name: Group, rect: {size: 400}, SnapGroup: {parent: ., trophy: ./Icon}, children: [{name: Icon, rect: {size: "
        "80}}]}");
    // Set after spawning, since the list is a separate object; the group takes its snap rectangle
    // from there.
    the<SnapGroup>("Group").snapParent = Ref<LocalLeaderboardHandler>(&the<LocalLeaderboardHandler>("List"));
    runFrames();
    EXPECT_EQ(named("Icon").parent()->name(), "Snap");
    named("Group").setLocalPosition({0, 300, 0});
    runFrames();
    EXPECT_EQ(named("Icon").parent()->name(), "Group");
    // The group's middle is now at 540 + 300 and its lower edge 200 below, at 640; the released
    // icon rests 2 above that edge.
    EXPECT_FLOAT_EQ(named("Icon").position().y, 540 + 100 + 2);
}

TEST_F(ScrollingTest, OnlyTheFirstMoveOfADragIsForwardedAndNoneInTheTutorial) {
    show("{name: Target}, {name: Sender, DragSender: {targetObject: ../Target}}");
    const Ref<Listener> target = named("Target").add<Listener>();
    DragSender& sender = the<DragSender>("Sender");
    // A move during the tutorial is dropped without using up the one allowed per drag. Of the
    // later three, the first is sent, the second is not, and the end of the drag lets the third
    // through.
    sender.onDrag({});
    EXPECT_EQ(target->moves, 0);
    hub().completeTutorial();
    sender.onDrag({});
    sender.onDrag({});
    sender.onDragEnd({});
    sender.onDrag({});
    EXPECT_EQ(target->moves, 2);
}

TEST_F(ScrollingTest, ASwipeIsQuickAndLong) {
    show("{name: Area, SwipeScript: {}}");
    std::vector<SwipeDirection> swipes;
    the<SwipeScript>("Area").Swiped.add(canvas, [&](SwipeDirection direction) { swipes.push_back(direction); });
    // The longer axis gives the direction, so the first move is Left and the last Up. The second
    // is too short with 40, and the third is long enough but takes 0.4 seconds.
    for (const auto& [move, duration] :
         {std::pair{Vec2{-80, 30}, 0.1f}, {{40, 0}, 0.1f}, {{90, 0}, 0.4f}, {{9, 70}, 0.1f}}) {
        InputFeed::fingerDown(0, {500, 500});
        runSeconds(duration);
        InputFeed::fingerUp(0, Vec2{500, 500} + move);
        runFrames(2);
    }
    EXPECT_THAT(swipes, testing::ElementsAre(SwipeDirection::Left, SwipeDirection::Up));
}

}  // namespace
}  // namespace corvane
