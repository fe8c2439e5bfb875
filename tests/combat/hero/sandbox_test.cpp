/*
 * Tries out the sandbox prefabs: a walker that follows clicks, one that moves by grid steps, and
 * the gathering of minerals. Input is fed in as raw finger and key events, and the tests then read
 * positions, the inventory meter and tints once some frames have passed.
 */
#include "combat/gathering/minerals.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "support/game_test.h"

namespace corvane {
namespace {

using Sandbox = GameTest;

TEST_F(Sandbox, TheClickWalkerGoesToTheCursorWithItsCameraBehindIt) {
    spawn("{name: Ground, BoxCollider: {size: [100, 1, 100], center: [0, -0.5, 0]}}");
    spawn("from: Prefabs/Sandbox/Walkers");
    runSeconds(3);
    const Ref<SceneObject> walker = SceneObject::findByName("ClickWalker");
    // The click is aimed by projecting a ground point onto the screen, so it holds for any camera
    // placement. The walker stops about 0.9 short of that point.
    const Vec2 pixel = Camera::main()->worldToScreenPoint({-4, 0, 4}).xy();
    InputFeed::fingerDown(Input::kMouseFinger, pixel);
    InputFeed::fingerUp(Input::kMouseFinger, pixel);
    runSeconds(4);
    EXPECT_NEAR(distance(walker->position(), Vec3{-4, 0, 4}), 0.9f, 0.15f);
    EXPECT_LT(distance(Camera::main()->object().localPosition(), Vec3{0, 5, -7}), 0.01f);

    // The wall stands two units behind the walker, between him and the camera, which has to come
    // in from 7 units behind to less than 1.6.
    spawn("{name: Wall, BoxCollider: {}}")->setPosition(walker->toWorld({0, 1, -2}));
    runSeconds(3);
    EXPECT_GT(Camera::main()->object().localPosition().z, -1.6f);
}

TEST_F(Sandbox, TheGridWalkerStepsAndTurnsButNotIntoAWall) {
    spawn("from: Prefabs/Sandbox/Walkers");
    spawn("{name: Wall, at: [7, 0, 2], BoxCollider: {}}");
    // The last step would lead into the wall at x 7, so he stays at x 5.
    for (const Key key : {Key::Up, Key::Right, Key::Up, Key::Up}) {
        InputFeed::keyDown(key);
        InputFeed::keyUp(key);
        runFrames(2);
    }
    EXPECT_LT(distance(SceneObject::findByName("GridWalker")->position(), Vec3{5, 0.2f, 2}), 0.001f);
}

TEST_F(Sandbox, MineralsGoToTheInventoryAndADepositDarkensAsItIsMined) {
    spawn("from: Prefabs/Sandbox/Gathering");
    runFrames();
    const Ref<Minerals> pickup = findAny<Minerals>();
    const Ref<MineralCounter> deposit = findAny<MineralCounter>();
    // The amount is read first, because collecting destroys the pickup.
    const float amount = pickup->MineralAmount;
    pickup->CollectMinerals();
    deposit->mineralCount = 0;
    runFrames();
    EXPECT_GE(amount, 10);
    EXPECT_EQ(findAny<InventoryController>()->resourceMeter, amount);
    EXPECT_FALSE(pickup);
    EXPECT_EQ(deposit->find<Renderer>()->tint(), Color::black());
}

}  // namespace
}  // namespace corvane
