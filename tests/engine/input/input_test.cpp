/*
 * Feeds raw touch, key, wheel and focus events through InputFeed and checks what Input reports
 * after each frame. Events wait until runFrames takes them in, and a press and release that arrive
 * together are spread over two frames so that game code sees both. Each test therefore queues its
 * events first, then runs frames and reads the state.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace corvane {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, ATapWithinOneFrameIsSeenLandingWhereItLandedAndThenLifting) {
    InputFeed::fingerDown(3, {10, 20});
    InputFeed::fingerMove(3, {12, 20});
    InputFeed::fingerUp(3, {15, 20});
    EXPECT_TRUE(Input::touches().empty());

    runFrames();
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::findTouch(3)->phase, TouchPhase::Began);
    EXPECT_EQ(Input::findTouch(3)->position, (Vec2{10, 20}));

    // The move and the lift were held back a frame. The delta spans both, from x = 10 to 15.
    runFrames();
    EXPECT_EQ(Input::findTouch(3)->phase, TouchPhase::Ended);
    EXPECT_EQ(Input::findTouch(3)->delta, (Vec2{5, 0}));

    runFrames();
    EXPECT_TRUE(Input::touches().empty());
}

TEST_F(InputTest, FingersBeyondTheLimitAreIgnoredUntilTheyLift) {
    // Five touches are the limit, so finger 5, the sixth, is dropped.
    for (int id = 0; id < 6; ++id) InputFeed::fingerDown(id, {});
    runFrames();
    EXPECT_EQ(Input::touches().size(), 5u);

    Input::setMultiTouch(false);
    for (int id = 1; id < 5; ++id) InputFeed::fingerUp(id, {});
    // Finger 5 must not slip in now that places are free, and finger 7 is refused because finger 0
    // still holds the single place.
    InputFeed::fingerMove(5, {9, 9});
    InputFeed::fingerDown(7, {});
    runFrames(2);
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches()[0].id, 0);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Stationary);
}

TEST_F(InputTest, SpreadingFingersAndTheWheelBothPinch) {
    InputFeed::fingerDown(0, {100, 0});
    InputFeed::fingerDown(1, {200, 0});
    runFrames();
    EXPECT_EQ(Input::pinch(), 0);

    // The gap grows from 100 to 130, which gives a pinch of 30.
    InputFeed::fingerMove(0, {90, 0});
    InputFeed::fingerMove(1, {220, 0});
    runFrames();
    EXPECT_EQ(Input::pinch(), 30);

    InputFeed::wheel(-1);
    runFrames();
    EXPECT_LT(Input::pinch(), 0);
    runFrames();
    EXPECT_EQ(Input::pinch(), 0);
}

TEST_F(InputTest, OneBackPressReachesOneReaderAndHoldingItDoesNotRepeat) {
    InputFeed::keyDown(*keyNamed("escape"));
    // A second press without a release counts as a repeat. It gives no second back press and shows
    // up in the next frame together with the release.
    InputFeed::keyDown(Key::Escape);
    InputFeed::keyUp(Key::Escape);
    runFrames();
    EXPECT_TRUE(Input::takeBackPress());
    EXPECT_FALSE(Input::takeBackPress());
    EXPECT_TRUE(Input::isHeld(Key::Escape));

    runFrames();
    EXPECT_FALSE(Input::takeBackPress());
    EXPECT_TRUE(Input::wasPressed(Key::Escape, /*orRepeated=*/true));
    EXPECT_TRUE(Input::wasReleased(Key::Escape));
}

struct FocusWatcher : Component {
    void onAppFocus(bool hasFocus) override { notices.push_back(hasFocus); }
    std::vector<bool> notices;
};

TEST_F(InputTest, LosingTheFocusLetsGoOfEverythingAndTellsComponentsOnce) {
    const auto watcher = spawnWith<FocusWatcher>();
    InputFeed::fingerDown(0, {});
    InputFeed::keyDown(*keyNamed("1"));
    InputFeed::focus(false);
    InputFeed::focus(false);
    // The first frame shows the touch landing, the second its cancellation.
    runFrames(2);
    EXPECT_EQ(Input::findTouch(0)->phase, TouchPhase::Cancelled);
    EXPECT_FALSE(Input::isHeld(Key::Digit1));
    EXPECT_TRUE(Input::wasReleased(Key::Digit1));
    EXPECT_THAT(watcher->notices, testing::ElementsAre(false));
}

}  // namespace
}  // namespace corvane
