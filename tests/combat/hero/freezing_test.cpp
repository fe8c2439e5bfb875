#include "combat/controls/tap_to_move.h"
#include "combat/projectiles/freezing_bullet_handler.h"
#include "engine/ui/button.h"
#include "hero_test.h"

namespace corvane {
namespace {

class Freezing : public HeroTest {
protected:
    void shootHero() {
        const auto shot = spawn("from: Prefabs/Projectiles/Enemies/Freezing")->find<FreezingBulletHandler>();
        shot->object().setPosition(hero().position() + Vec3::up());
        shot->init(0, 0, 1, DamageType::TYPE_DEFAULT, {}, 0);
        shot->SetFreezeDuration(2);
        runFrames();
    }
    static bool canWalk() { return hero().find<TapToMove>()->isEnabled(); }
    static bool canFire() { return SceneObject::findByName("AttackButton")->find<Button>()->isInteractable(); }
    static std::size_t iceBlocks() { return SceneObject::findAllByName("Player/Frozen(Clone)").size(); }
};

TEST_F(Freezing, ASecondHitStartsTheTimeAgainInTheSameIce) {
    enter();
    shootHero();
    EXPECT_FALSE(canWalk());
    runSeconds(1.5f);
    shootHero();
    runSeconds(1.8f);
    EXPECT_FALSE(canWalk() || canFire());
    EXPECT_EQ(iceBlocks(), 1u);
    runSeconds(0.3f);
    EXPECT_TRUE(canWalk() && canFire());
    EXPECT_EQ(iceBlocks(), 0u);
}

TEST_F(Freezing, AMissionLeftWhileFrozenDoesNotSpoilTheNextFreeze) {
    enter();
    shootHero();
    enter();
    shootHero();
    EXPECT_EQ(iceBlocks(), 1u);
    runSeconds(2.1f);
    EXPECT_TRUE(canWalk() && canFire());
}

}  // namespace
}  // namespace corvane
