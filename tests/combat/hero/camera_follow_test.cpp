#include "combat/camera/camera_follow.h"

#include "combat/camera/camera_main.h"
#include "engine/render/camera.h"
#include "state/utils.h"

#include "hero_test.h"

namespace corvane {
namespace {

class FollowCamera : public HeroTest {
protected:
    /// Where it hangs over a hero at the origin who faces along z.
    static constexpr Vec3 kRest{-12, 17.5f, -12 + 1.6f};

    FollowCamera() {
        enter();
        camera().start(camera().SetCameraGameOffset());
        runSeconds(10);
    }

    /// The farthest that it strays along x in that many frames.
    float widestSwing(int frames) {
        float widest = 0;
        for (int i = 0; i < frames; ++i) {
            runFrames();
            widest = std::max(widest, std::abs(camera().object().position().x - kRest.x));
        }
        return widest;
    }

    static CameraFollow& camera() { return *CameraFollow::ofLevel(); }
};

TEST_F(FollowCamera, PullsOutAfterTheLandingAndLeadsTheHero) {
    EXPECT_EQ(camera().yOffset, 17.5f);
    EXPECT_TRUE(camera().isIntroFinished);
    EXPECT_LT(distance(camera().object().position(), kRest), 0.001f);
    EXPECT_LT(angle(camera().object().forward(), Vec3{12, -17.5f, 12}), 0.1f);

    camera().setLookAtPosition({4, 0, 0});
    camera().setCameraZoom(5);
    runFrames();
    EXPECT_LT(distance(camera().object().position(), kRest + Vec3{4, 0, 0} + camera().object().forward() * 5), 0.001f);
}

TEST_F(FollowCamera, TellsWhatIsOnScreenAlsoWhileACutsceneHasItSwitchedOff) {
    const Ref<Camera> main = CameraMain::main();
    ASSERT_TRUE(main);
    EXPECT_TRUE(Utils::isWorldPointOnScreen({}));
    main->object().setActive(false);
    ASSERT_FALSE(Camera::main());
    EXPECT_TRUE(Utils::isWorldPointOnScreen({})) << "the hero stays in that camera's view";
    main->object().setActive(true);
}

TEST_F(FollowCamera, AShakeFadesWithDistanceAndIsReplacedByTheNext) {
    camera().shake(1, 1, Vec3{25, 0, 0});
    EXPECT_EQ(widestSwing(10), 0);
    camera().shake(10, 1, Vec3{20, 0, 0});
    runSeconds(1);
    EXPECT_NEAR(widestSwing(200), 0.35f, 0.011f);
}

TEST_F(FollowCamera, AShakeHoldsStillInAPauseAndEndsInRealTime) {
    Time::setScale(0);
    camera().shake(0.5f, 3);
    EXPECT_EQ(widestSwing(20), 0);
    EXPECT_EQ(camera().shaking, 0);
}

// A camera switched off, as a story scene does, could not end the shake, which would go on once it is back.
TEST_F(FollowCamera, AShakeWhileItIsSwitchedOffIsNotKeptForLater) {
    camera().object().setActive(false);
    camera().shake(0.5f, 3);
    camera().object().setActive(true);
    EXPECT_EQ(widestSwing(20), 0);
}

// For the rest of the mission: a revive leaves it low, and it no longer leads the hero.
TEST_F(FollowCamera, SinksTowardsTheBodyAndStaysThereAfterARevive) {
    controller().setShowingEndResults(false);
    hit(hero(), health().fatalDamage);
    runSeconds(10);
    const Vec3 sunk{-12, 11, -12};
    EXPECT_LT(distance(camera().object().position(), sunk), 0.1f);

    controller().respawnPlayer({});
    runSeconds(10);
    EXPECT_LT(distance(camera().object().position(), sunk), 0.1f);
    EXPECT_LE(camera().yOffset, 11);
}

}  // namespace
}  // namespace corvane
