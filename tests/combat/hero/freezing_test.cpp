/*
 * Checks that a freezing shot locks the hero's walking, firing and gear for its duration and
 * encases him in one block of ice. The shot is spawned on the hero, so contact comes with the next
 * frame, and the lock is read from the mover and the buttons.
 */
#include "combat/controls/tap_to_move.h"
#include "combat/projectiles/freezing_bullet_handler.h"
#include "engine/ui/button.h"
#include "hero_test.h"
#include "skills/gear/skill_slot.h"
#include "support/mission_test.h"

namespace corvane {
namespace {

constexpr std::string_view kFreezingShot = "from: Prefabs/Projectiles/Enemies/Freezing";

void freezeForTwoSeconds(const SceneObject& hero, SceneObject& shot) {
    // Placed inside the hero's body, the shot needs no flight, so the freeze starts at a known
    // moment.
    shot.setPosition(hero.position() + Vec3::up());
    shot.find<BulletHandler>()->init(0, 0, 1, DamageType::TYPE_DEFAULT, {}, 0);
    shot.find<FreezingBulletHandler>()->SetFreezeDuration(2);
}

class Freezing : public HeroTest {
protected:
    void shootHero() {
        freezeForTwoSeconds(hero(), *spawn(kFreezingShot));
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
    // 3.3 seconds after the first hit its two seconds are long over, but the second hit's run
    // until 3.5. The next check, at 3.6, is past both.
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
    // Entering again drops the frozen mission without a thaw.
    enter();
    shootHero();
    EXPECT_EQ(iceBlocks(), 1u);
    runSeconds(2.1f);
    EXPECT_TRUE(canWalk() && canFire());
}

using FreezingInMission = MissionTest;

TEST_F(FreezingInMission, LocksTheGearButtonsUntilTheThaw) {
    hub().completeTutorialWithoutUltraBossAnimation();
    loadMission();
    land();
    runSeconds(1);
    const Button& grenade = *level().getSlot(0)->find<Button>();
    // The button must work beforehand, or the lock below would prove nothing.
    ASSERT_TRUE(grenade.isInteractable());
    freezeForTwoSeconds(hero(), *spawn(kFreezingShot));
    runSeconds(1.8f);
    EXPECT_FALSE(grenade.isInteractable());
    runSeconds(0.4f);
    EXPECT_TRUE(grenade.isInteractable());
}

}  // namespace
}  // namespace corvane
