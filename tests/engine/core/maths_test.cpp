/*
 * Pins down the conventions of the maths types: rounding, angles, vectors, rotations, matrices,
 * rays, colours and curves. Expected values are worked out by hand, and `isNear` allows for
 * rounding where exact equality is too strict. Many cases sit at the edges, such as zero vectors,
 * opposite directions and numbers too large for an int, where a plain formula would give NaN or
 * undefined results.
 */
#include "engine/core/maths.h"

#include <gtest/gtest.h>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/geometry.h"
#include "engine/core/mat4.h"

namespace corvane {
namespace {

testing::AssertionResult isNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    if (distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Maths, RoundsHalvesToEvenAndSaturates) {
    EXPECT_EQ(roundToInt(0.5f), 0);
    EXPECT_EQ(roundToInt(1.5f), 2);
    EXPECT_EQ(roundToInt(-2.5f), -2);
    EXPECT_EQ(toInt(-1.9f), -1);
    EXPECT_EQ(floorToInt(-1.1f), -2);
    // A plain cast of a float outside the int range, or of NaN, is undefined in C++; these
    // conversions clamp to the nearest limit and turn NaN into 0.
    EXPECT_EQ(toInt(3e9f), INT32_MAX);
    EXPECT_EQ(ceilToInt(-kInfinity), INT32_MIN);
    EXPECT_EQ(toInt(std::nanf("")), 0);
    EXPECT_EQ(toInt64(1e19), INT64_MAX);
    EXPECT_EQ(wrappingAdd(INT32_MAX, 1), INT32_MIN);
    // The product is 2^32 + 65536, and the part above 32 bits is dropped.
    EXPECT_EQ(wrappingMultiply(65536, 65537), 65536);
}

TEST(Maths, WrapsAnglesTheShortWay) {
    EXPECT_EQ(repeat(-1, 5), 4);
    EXPECT_EQ(pingPong(7, 5), 3);
    EXPECT_EQ(deltaAngle(350, 10), 20);
    EXPECT_EQ(deltaAngle(10, 350), -20);
    // The short way from 10 to 350 is 20 degrees down. A step of 15 gives -5, not wrapped to 355,
    // while a step that covers the distance returns the target as it was given, 350 and not -10.
    EXPECT_EQ(moveTowardsAngle(10, 350, 15), -5);
    EXPECT_EQ(moveTowardsAngle(10, 350, 25), 350);
}

TEST(Maths, SmoothDampArrivesWithoutOvershootingAtAnyFrameRate) {
    const auto afterOneSecond = [](int frames) {
        float value = 0, velocity = 0;
        for (int i = 0; i < frames; ++i) value = smoothDamp(value, 10, velocity, 1, 1.0f / frames);
        return value;
    };
    // The closed form of a critically damped spring with a smoothing time of 1: 10 - (10 + 20t) *
    // e^(-2t) at t = 1, about 5.94. Five large steps and sixty small ones must both match it.
    const float exact = 10 - 30 * std::exp(-2.0f);
    EXPECT_NEAR(afterOneSecond(5), exact, 1e-3);
    EXPECT_NEAR(afterOneSecond(60), exact, 1e-3);

    float rushing = 1000;
    // At this speed the step would shoot past 10, so the value stops on the target and the
    // velocity is cleared.
    EXPECT_EQ(smoothDamp(9, 10, rushing, 1, 0.1f), 10);
    EXPECT_EQ(rushing, 0);
}

TEST(Vectors, DegenerateInputsGiveZeroInsteadOfNaN) {
    EXPECT_EQ(Vec3{}.normalized(), Vec3{});
    EXPECT_EQ(project(Vec3::one(), {}), Vec3{});
    EXPECT_EQ(angle(Vec3{}, Vec3::up()), 0);
    EXPECT_EQ(Quat::lookAlong({}), Quat{});
    // A scale of 0 on one axis can't be undone; the inverse then sends points to zero instead of
    // dividing by zero.
    EXPECT_EQ(Mat4::scale({1, 0, 1}).inverse().point(Vec3::one()), Vec3{});
}

TEST(Vectors, StepsAreLimitedAndLandExactly) {
    EXPECT_EQ(moveTowards(Vec3{}, {3, 0, 4}, 2.5f), (Vec3{1.5f, 0, 2}));
    EXPECT_EQ(moveTowards(Vec3{0.7f, 0, 0}, {0.1f, 0, 0}, 1).x, 0.1f);
    // The factor 2 is clamped to 1, and the end point is returned itself: computing 1e8 + (0.1 -
    // 1e8) in floats would lose the 0.1.
    EXPECT_EQ(lerp(Vec3{1e8f, 0, 0}, Vec3{0.1f, 0, 0}, 2).x, 0.1f);
    EXPECT_TRUE(isNear(rotateTowards(Vec3{0, 0, 2}, Vec3::right(), 30), {1, 0, 1.732f}));
    // Opposite vectors define no single plane to turn in, so an axis has to be chosen; this fixes
    // the choice that passes through right.
    EXPECT_TRUE(isNear(rotateTowards(Vec3::forward(), Vec3::back(), 90), Vec3::right()));

    const Quat target = Quat::euler(0, 100, 0);
    EXPECT_EQ(rotateTowards(Quat{}, target, 40), Quat::euler(0, 40, 0));
    EXPECT_EQ(rotateTowards(Quat{}, target, 101).y, target.y);
    EXPECT_EQ(slerp(Quat::euler(0, 350, 0), Quat::euler(0, 30, 0), 0.5f), Quat::euler(0, 10, 0));
}

TEST(Rotations, AreLeftHandedAndTurnAboutZThenXThenY) {
    EXPECT_EQ(Quat::euler(0, 90, 0) * Vec3::forward(), Vec3::right());
    EXPECT_EQ(Quat::euler(90, 0, 0) * Vec3::forward(), Vec3::down());
    EXPECT_EQ(Quat::euler(0, 0, 90) * Vec3::right(), Vec3::up());
    // Traced in order: Z takes right to up, X takes up to forward, and Y takes forward back to
    // right. Another order would end elsewhere.
    EXPECT_EQ(Quat::euler(90, 90, 90) * Vec3::right(), Vec3::right());
    EXPECT_FLOAT_EQ(signedAngle(Vec3::forward(), Vec3::left(), Vec3::up()), -90);
}

TEST(Rotations, ReadBackAsAnglesOfAFullCircle) {
    EXPECT_TRUE(isNear(Quat::euler(-30, 200, 45).eulerAngles(), {330, 200, 45}));
    EXPECT_TRUE(isNear(Quat::euler(0, 360, 0).eulerAngles(), {}));
    // Looking straight down, Y and Z turn about the same line, so just their difference can be
    // read back: 50 - 20 = 30, with Z given as 0.
    EXPECT_TRUE(isNear(Quat::euler(90, 50, 20).eulerAngles(), {90, 30, 0}));
    EXPECT_TRUE(isNear(Quat::lookAlong({-5, 0, 0}).eulerAngles(), {0, 270, 0}));
}

TEST(Rotations, ReachEveryDirectionIncludingOppositeAndVertical) {
    for (const Vec3 to : {Vec3::back(), Vec3::up(), Vec3::down(), Vec3::forward(), Vec3{1, 2, -3}}) {
        EXPECT_TRUE(isNear(Quat::lookAlong(to).forward(), to.normalized()));
        EXPECT_TRUE(isNear(Quat::fromTo(Vec3::forward(), to).forward(), to.normalized()));
    }
}

TEST(Matrices, ScaleThenRotateThenMove) {
    const Mat4 matrix = Mat4::trs({10, 0, 0}, Quat::euler(0, 90, 0), {1, 2, 3});
    // Scaling gives (1, 2, 3), the quarter turn about Y gives (3, 2, -1), and the move adds 10 to
    // x.
    EXPECT_TRUE(isNear(matrix.point({1, 1, 1}), {13, 2, -1}));
    EXPECT_TRUE(isNear(matrix.inverse().point({13, 2, -1}), {1, 1, 1}));
    EXPECT_TRUE(isNear((Mat4::scale({2, 2, 2}) * matrix).translation(), {20, 0, 0}));
    EXPECT_TRUE(isNear(Bounds{{}, Vec3::one()}.transformed(matrix).extents, {3, 2, 1}));
}

TEST(Matrices, ProjectionsLookAlongZ) {
    // With 90 degrees and an aspect of 2, the near plane at 1 reaches 2 across and 1 up, so this
    // point is its upper corner. Near maps to -1 and far to 1.
    EXPECT_TRUE(isNear(Mat4::perspective(90, 2, 1, 10).projectPoint({2, 1, 1}), {1, 1, -1}));
    EXPECT_TRUE(isNear(Mat4::ortho(0, 8, 0, 4, 0, 10).projectPoint({8, 0, 10}), {1, -1, 1}));
}

TEST(Geometry, RaysHitOnlyWhatLiesAhead) {
    const Bounds box{{0, 0, 5}, Vec3::one()};
    EXPECT_EQ(box.hitBy({{}, Vec3::forward()}), 4);
    EXPECT_FALSE(box.hitBy({{}, Vec3::back()}));
    EXPECT_FALSE(box.hitBy({{2, 0, 0}, Vec3::forward()}));
    // The result counts in lengths of the direction as given: falling 6 at 2 per unit takes 3.
    // Normalizing the direction would give about 6.7.
    EXPECT_EQ((Ray{{0, 6, 0}, {1, -2, 0}}.hitPlane({}, Vec3::up())), 3);
    EXPECT_FALSE((Ray{{0, 6, 0}, Vec3::up()}.hitPlane({}, Vec3::up())));
    EXPECT_EQ((Rect{0, 0, 4, 4}.intersection({3, 1, 5, 1})), (Rect{3, 1, 1, 1}));
    EXPECT_FALSE((Rect{0, 0, 4, 4}.overlaps({4, 0, 1, 1})));
}

TEST(Colors, ReadAndWriteHex) {
    EXPECT_EQ(Color::parse("#ff8000"), Color::fromBytes(255, 128, 0));
    // Each short digit is doubled, so F, 8, 0, 4 become FF, 88, 00, 44.
    EXPECT_EQ(Color::parse("#F804")->toHex(), "#FF880044");
    EXPECT_EQ(Color::fromHsv(1.0f / 3, 1, 2).toHex(), "#00FF00");
    for (const char* bad : {"", "ff8000", "#ff800", "#ff80zz", "#-f8000"}) EXPECT_FALSE(Color::parse(bad)) << bad;
}

TEST(Curves, InterpolateBetweenKeysAndClampOutside) {
    // The keys are out of order on purpose: the curve has to sort them before it can find
    // neighbours.
    const std::vector<Curve::Key> keys{{2, 10}, {0, 0}, {4, 11}};
    EXPECT_EQ(Curve(keys).evaluate(0.5f), 2.5f);
    EXPECT_EQ(Curve(keys).evaluate(-1), 0);
    EXPECT_EQ(Curve(keys).evaluate(9), 11);
    EXPECT_EQ(Curve(keys, Curve::Interpolation::Stepped).evaluate(3.9f), 10);
    EXPECT_EQ(Curve().evaluate(1), 0);

    const Curve smooth(keys, Curve::Interpolation::Smooth);
    // This is a cubic with slope 0 at the first key and 1 / 1.1 at the second, the harmonic mean
    // of the neighbouring slopes 5 and 0.5. Halfway it gives 5 + 2 * (0 - 1 / 1.1) / 8. Such
    // slopes keep the curve rising, as the loop below checks.
    EXPECT_NEAR(smooth.evaluate(1), 5 - 0.25f / 1.1f, 1e-5);
    for (float time = 0; time < 4; time += 0.125f) EXPECT_LT(smooth.evaluate(time), smooth.evaluate(time + 0.125f));

    const Gradient fade({{0, Color::red()}, {1, Color::clear()}});
    EXPECT_EQ(fade.evaluate(0.5f), (Color{0.5f, 0, 0, 0.5f}));
    EXPECT_EQ(fade.evaluate(2), Color::clear());
}

}  // namespace
}  // namespace corvane
