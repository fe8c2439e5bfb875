/*
 * Checks how the drone of a capture objective flies, leaves and sounds. The fixture starts a
 * mission of that one kind with the hero out of reach, and the tests step the time and read the
 * drone's position or its rotors' volume. The flight test spawns a drone of its own.
 */
#include "combat/camera/camera_main.h"
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "objectives/objective_test.h"

namespace corvane {
namespace {

// As the template has them.
constexpr float kFlyTime = 3;
constexpr float kRoamRadius = 4;

class CaptureDrone : public ObjectiveTest {
protected:
    void SetUp() override {
        play({"CaptureDrone"});
        // Far from its circle, so that nothing is captured unless a test asks.
        hero().setPosition(objectOf(0).position() + Vec3{0, 0, -14});
    }

    static SceneObject& drone() { return *objectOf(0).findChild("Drone"); }
    static float rotorVolume() { return drone().find<SoundSource>()->volume; }
};

TEST_F(CaptureDrone, HoversThroughItsFirstFlightAndThenRoamsAboutItsPost) {
    // The mission's drone has been about since before the landing, so this one is new.
    const Vec3 post = objectOf(0).position() + Vec3{0, 0, 14};
    const Ref<SceneObject> another = spawn("from: Prefabs/Objectives/ObjectiveCaptureDrone");
    another->setPosition(post);
    runSeconds(kFlyTime - 0.2f);
    EXPECT_EQ(another->position(), post);

    float farthest = 0;
    for (int step = 0; step < 60; ++step) {
        runSeconds(0.5f);
        farthest = std::max(farthest, distance(another->position().xz(), post.xz()));
    }
    EXPECT_GT(farthest, 1);
    EXPECT_LT(farthest, 3 * kRoamRadius);
}

TEST_F(CaptureDrone, OnceHackedComesUpBeforeTheCameraAndLeaves) {
    handler(0).DebugFinish();
    const Ref<SceneObject> camera = CameraMain::main()->object();
    // Starts far above the limit below, so a drone that was never measured would fail the test
    // instead of passing it.
    float nearest = 1e6f;
    const bool hasLeft = runUntil(
        [&] {
            // Leaving shows as the objective's object going inactive. This is asked first, so that
            // the drone is not measured once it has gone.
            if (!objectOf(0).isActive()) return true;
            nearest = std::min(nearest, distance(drone().position(), camera->position()));
            return false;
        },
        15);
    EXPECT_TRUE(hasLeft);
    EXPECT_LT(nearest, 16) << "It shows itself a little way before the lens";
}

TEST_F(CaptureDrone, ItsRotorsFadeOutInRealTimeWhileThePlayIsPaused) {
    runSeconds(1);
    EXPECT_EQ(rotorVolume(), 1);

    level().pauseGame();
    runSeconds(0.25f);
    // Half the volume in 0.25 seconds makes a whole fade 0.5 seconds long, so by 0.75 seconds it
    // has reached exactly 0.
    EXPECT_NEAR(rotorVolume(), 0.5f, 0.04f);
    runSeconds(0.5f);
    EXPECT_EQ(rotorVolume(), 0);

    level().resumeGame();
    runSeconds(0.25f);
    EXPECT_NEAR(rotorVolume(), 0.5f, 0.04f);
}

}  // namespace
}  // namespace corvane
