/*
 * Starts tweens on an object, runs frames and checks the values written, the end callbacks and
 * what rivals, loops, pauses and stops do to them. Widget supplies the tint and anchored position
 * that tweens can drive besides the object's own pose, and records what the callbacks pass to it.
 */
#include "engine/tween/tween.h"

#include "support/engine_test.h"

namespace corvane {
namespace {

struct Widget : Component, Tintable, Anchored {
    Color tint() const override { return color; }
    void setTint(Color value) override { color = value; }
    Vec2 anchoredPosition() const override { return place; }
    void setAnchoredPosition(Vec2 value) override { place = value; }

    void setNumber(float value) { number = value; }
    void setAlpha(float value) { color.a = value; }
    void done() { ++timesDone; }

    Color color = Color::red();
    Vec2 place{4, 6};
    float number = -1;
    int timesDone = 0;
};

class TweenTest : public EngineTest {
protected:
    // Comes first because the members below are initialised from it, in order of declaration.
    Ref<Widget> widget = spawnWith<Widget>();
    SceneObject& object = widget->object();
    Callback<> done{widget, &Widget::done};
    Callback<float> setNumber{widget, &Widget::setNumber};
};

TEST(EaseTest, CurvesPassThroughTheirKnownPoints) {
    const std::tuple<Ease, float, float> points[] = {
        {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutSine, 1 / 3.0f, 0.5f}, {Ease::InOutSine, 2 / 3.0f, 0.75f}, {Ease::OutExpo, 0.2f, 0.75f},
        {Ease::OutBack, 0.5f, 1.0877f},  {Ease::OutBounce, 1 / 2.75f, 1},    {Ease::OutBounce, 1.5f / 2.75f, 0.75f}};
    for (const auto& [ease, t, expected] : points) EXPECT_NEAR(eased(ease, t), expected, 1e-4f) << enumName(ease);
    // Looks just short of the end, where a curve that jumped to 1 at its last step would show.
    for (const Ease ease : enumValues<Ease>()) EXPECT_NEAR(eased(ease, 0.9999f), 1, 0.01f) << enumName(ease);
}

TEST_F(TweenTest, TakesOneSecondEasingOutAndEndsExactlyOnce) {
    tween(object).moveTo({8, 0, 0}).then(done);
    // 0.2 seconds are 6 frames, so 24 more complete the second. A fifth of the way in, the default
    // ease has covered 0.75 of the path: 6 of 8.
    runSeconds(0.2f);
    EXPECT_NEAR(object.position().x, 6, 1e-4f);
    runFrames(23);
    EXPECT_EQ(widget->timesDone, 0);
    runFrames(1);
    EXPECT_EQ(object.position().x, 8);
    EXPECT_FALSE(tween(object).isRunning());
    runFrames(5);
    EXPECT_EQ(widget->timesDone, 1);
}

TEST_F(TweenTest, ADelayedTweenTakesOverFromWhereItsRivalHasGot) {
    // The first grows by 10 a second and stands at 6 when the delay ends; the second goes from
    // there to 0 and is half way, at 3, at the check.
    tween(object).scaleTo(11).ease(Ease::Linear).then(done);
    tween(object).scaleTo(0).ease(Ease::Linear).delay(0.5f);
    tween(object).moveBy({0, 2, 0});
    runSeconds(1);
    EXPECT_NEAR(object.localScale().x, 3, 1e-4f);
    EXPECT_EQ(object.position().y, 2);
    EXPECT_EQ(widget->timesDone, 0);
}

TEST_F(TweenTest, FromJumpsAtOnceAndSingleChannelsLeaveTheRestAlone) {
    tween(object).moveFrom({-250, 99, 0}).anchored().onlyX().delay(1);
    tween(object).fadeFrom(0).ease(Ease::Linear);
    EXPECT_EQ(widget->place, (Vec2{-250, 6}));
    widget->color.b = 1;
    runSeconds(0.5f);
    EXPECT_EQ(widget->color, (Color{1, 0, 1, 0.5f}));
    runSeconds(1.5f);
    EXPECT_EQ(widget->place, (Vec2{4, 6}));
}

TEST_F(TweenTest, PosesAreInTheWorldUnlessLocalAndRotateByGoesTheLongWay) {
    const auto child = SceneObject::create("Child", object);
    object.setPosition({10, 0, 0});
    tween(child).moveTo({1, 0, 0}).local();
    // Half of 360 degrees faces back; the shortest way to the same end would not turn at all.
    tween(child).rotateBy({0, 360, 0}).ease(Ease::Linear);
    runSeconds(0.5f);
    EXPECT_EQ(child->forward(), Vec3::back());
    tween(child).rotateTo({0, 90, 0});
    tween(child).finish();
    EXPECT_EQ(child->position(), (Vec3{11, 0, 0}));
    EXPECT_EQ(child->forward(), Vec3::right());
}

TEST_F(TweenTest, OnlyRealTimeRunsInAPauseAndNothingRunsWhileInactive) {
    Time::setScale(0);
    tween(object).value(0, 10, setNumber).ease(Ease::Linear).realTime();
    // Runs on game time, which stands still here; alpha staying 1 shows that not even the start
    // value 0 is written.
    tween(object).value(0, 1, {widget, &Widget::setAlpha});
    runSeconds(0.2f);
    object.setActive(false);
    runSeconds(5);
    object.setActive(true);
    runSeconds(0.2f);
    EXPECT_NEAR(widget->number, 4, 1e-4f);
    EXPECT_EQ(widget->color.a, 1);
}

TEST_F(TweenTest, LoopsStartOverAndPingPongsTurnBackUntilStopped) {
    tween(object).value(0, 10, setNumber).ease(Ease::Linear).loop().named("Count");
    tween(object).moveTo({10, 0, 0}).ease(Ease::Linear).pingPong();
    // The count is 0.2 into its second lap, at 2. The move turned back at 10 and, when stopped
    // after 1.4 seconds, has come back to 6.
    runSeconds(1.2f);
    tween(object).stop("Count");
    runSeconds(0.2f);
    tween(object).stop(TweenKind::Move);
    runSeconds(0.2f);
    EXPECT_NEAR(widget->number, 2, 1e-4f);
    EXPECT_NEAR(object.position().x, 6, 1e-4f);
}

TEST_F(TweenTest, RepeatedPunchesAndShakesEndWhereTheyBeganAndLeaveTheLuckAlone) {
    // Draws from a copy, so the shared generator keeps its place and must give this same value at
    // the end.
    const float luck = RandomGenerator(Random::generator()).value();
    for (int i = 0; i < 3; ++i) {
        // Each later round starts while the last is still swinging; taking the current scale as
        // the resting one would leave an offset behind.
        tween(object).punchScale({1, 1, 0});
        tween(object).shakePosition({0, 1, 0});
        runFrames(2);
        EXPECT_GT(object.localScale().x, 1.5f);
        EXPECT_NE(object.position().y, 0);
    }
    runSeconds(1);
    EXPECT_EQ(object.localScale(), Vec3::one());
    EXPECT_EQ(object.position(), Vec3::zero());
    EXPECT_EQ(Random::value(), luck);
}

TEST_F(TweenTest, CallbacksMayChainDestroyAndThrow) {
    const auto victim = SceneObject::create("Victim");
    tween(object).scaleTo(2).seconds(0).then({widget, [this, victim] {
                                                  // Removes the target of a tween due in the same run,
                                                  // whose done must then not be called. The throw
                                                  // becomes one recorded error, and the chained tween
                                                  // still runs.
                                                  destroyNow(victim);
                                                  tween(object).scaleTo(3).seconds(0);
                                                  throw std::runtime_error("Oops");
                                              }});
    tween(victim).moveTo({1, 1, 1}).seconds(0).then(done);
    runFrames(2);
    EXPECT_EQ(object.localScale().x, 3);
    EXPECT_EQ(widget->timesDone, 0);
    EXPECT_EQ(takeErrors().size(), 1u);
}

}  // namespace
}  // namespace corvane
