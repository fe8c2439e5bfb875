/*
 * Checks the marker components that are added to a pooled enemy for one life. A test adds markers
 * to the enemy that the fixture took, then ends that life by a kill, by distance or by loading
 * another scene. What follows looks at what stayed behind, in several tests by taking the enemy
 * from the pool again and asserting that it is the same object. Anything a marker changed and did
 * not undo would show up there as a trait of the next life.
 */
#include "combat/attack/attack_handler.h"
#include "combat/movement/movement_handler.h"
#include "combat/status/status_effect_handler.h"
#include "enemies/elite_enemy_handler.h"
#include "enemies/spawned_enemy_handler.h"
#include "enemies/swarm_enemy_handler.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "level/pickups/collectible_handler.h"
#include "level/pickups/collectible_source.h"
#include "level/session/level_info.h"
#include "support/enemy_test.h"

namespace corvane {
namespace {

class Markers : public EnemyTest {
protected:
    Markers() { hero->setActive(false); }

    // Reads the radius from the level's registry, which can differ from the collider: an elite's
    // entry grows while its collider keeps its height. The enemy must be registered, or the index
    // is of no use.
    float registeredRadius() const {
        const LevelInfo& registry = *LevelInfo::Instance();
        return registry.getObjects().at(registry.indexOfObject(*enemy)).colliderRadius;
    }

    Ref<SceneObject> enemy = take();
};

TEST_F(Markers, AnEliteIsLargerAndStrongerForOneLife) {
    AttackHandler& attack = *enemy->find<AttackHandler>();
    const Renderer& skin = *enemy->find<Renderer>();
    const AssetRef<Material> plainSkin = skin.sharedMaterial();
    const int plainHealth = health(enemy).getMaxHealth();
    const float plainHeight = enemy->find<Collider>()->bounds().size().y;
    // A start value other than 1 shows that the elite multiplies it (1.2 * 3 = 3.6) and that its
    // death brings back 1.2, not a default.
    attack.dmgModifier = 1.2f;
    // With the enemy's own drops off, the 6 to 10 collectibles after the kill must come from the
    // elite's side.
    enemy->find<CollectibleSource>()->dropChance = 0;

    enemy->add<EliteEnemyHandler>();
    runFrames(2);
    EXPECT_EQ(enemy->localScale(), Vec3::one() * 1.75f);
    EXPECT_FLOAT_EQ(enemy->find<Collider>()->bounds().size().y, plainHeight);
    EXPECT_FLOAT_EQ(registeredRadius(), 0.875f);
    EXPECT_EQ(health(enemy).getMaxHealth(), 10 * plainHealth);
    EXPECT_FLOAT_EQ(attack.dmgModifier, 3.6f);
    // Its bar is shown, and at full health put away again like any enemy's until it is hurt.
    EXPECT_FALSE(health(enemy).healthBarRoot->isActive());
    hit(enemy, 1);
    runFrames();
    EXPECT_TRUE(health(enemy).healthBarRoot->isActive());
    EXPECT_NE(skin.sharedMaterial(), plainSkin);
    EXPECT_TRUE(SceneObject::findByName("EliteSkullSprite(Clone)"));

    brain(enemy).kill();
    EXPECT_THAT(CollectibleHandler::getCollectibles().size(), testing::AllOf(testing::Ge(6u), testing::Le(10u)));
    EXPECT_EQ(hub().getSessionKillCount(), 1);
    EXPECT_EQ(hub().getSessionEnemyXp(), 0);
    // Damage and radius are already back right after the kill, before the pool hands the enemy out
    // again.
    EXPECT_FLOAT_EQ(attack.dmgModifier, 1.2f);
    EXPECT_FLOAT_EQ(registeredRadius(), 0.5f);

    ASSERT_EQ(take(), enemy);
    runFrames();
    EXPECT_EQ(enemy->localScale(), Vec3::one());
    EXPECT_EQ(health(enemy).getMaxHealth(), plainHealth);
    EXPECT_FALSE(health(enemy).healthBarRoot->isActive());
    EXPECT_EQ(skin.sharedMaterial(), plainSkin);
    EXPECT_EQ(enemy->findAll<CollectibleSource>().size(), 1u);
    EXPECT_FALSE(SceneObject::findByName("EliteSkullSprite(Clone)"));
}

TEST_F(Markers, TheLeashHurriesAStragglerAndRemovesOneThatIsLost) {
    MovementHandler& mover = *enemy->find<MovementHandler>();
    mover.speed = 2;
    enemy->add<SpawnedEnemyHandler>()->movementHack = true;
    // At 19 the speed stays 2, at 27 it is tripled to 6, and at 28 the enemy is removed with its
    // speed back at 2. The removal counts as no kill and takes the marker along.
    for (const auto [gap, speed] : {std::pair{19.0f, 2.0f}, {27.0f, 6.0f}, {28.0f, 2.0f}}) {
        hero->setPosition({0, 0, gap});
        runFrames();
        EXPECT_EQ(mover.speed, speed);
        EXPECT_EQ(enemy->isActive(), gap < 27.5f);
    }
    EXPECT_EQ(hub().getSessionKillCount(), 0);
    EXPECT_FALSE(enemy->find<SpawnedEnemyHandler>());
}

TEST_F(Markers, TheLeashLeavesASlowdownThatTheEnemyDiedUnderToBeUndoneByThePool) {
    MovementHandler& mover = *enemy->find<MovementHandler>();
    const float speed = mover.speed;
    enemy->add<SpawnedEnemyHandler>();
    runFrames();
    enemy->find<StatusEffectHandler>()->applyStatusEffect(StatusEffectIds::STATUS_SLOWDOWN, 5, 0, {});
    // Without a slowdown in force at death, the last check would pass with nothing to undo.
    ASSERT_LT(mover.speed, speed);
    brain(enemy).kill();
    ASSERT_EQ(take(), enemy);
    EXPECT_EQ(mover.speed, speed);
}

TEST_F(Markers, ASwarmsEliteComesBackPlain) {
    enemy->add<SwarmEnemyHandler>()->setSizeGrowth(2);
    EXPECT_EQ(enemy->localScale(), Vec3::one() * 2);
    EXPECT_EQ(SceneObject::findByName("SwarmSkullSprite(Clone)")->localScale(), Vec3::one() / 1.2f);

    // The elite comes on top of the swarm's doubled size and dies before a frame has run, so both
    // changes of scale must be undone together.
    enemy->add<EliteEnemyHandler>();
    brain(enemy).kill();
    ASSERT_EQ(take(), enemy);
    runFrames();
    EXPECT_EQ(enemy->localScale(), Vec3::one());
    EXPECT_FLOAT_EQ(registeredRadius(), 0.5f);
    EXPECT_FALSE(SceneObject::findByName("SwarmSkullSprite(Clone)"));
}

TEST_F(Markers, GoQuietlyWithTheirScene) {
    enemy->add<SpawnedEnemyHandler>();
    enemy->add<SwarmEnemyHandler>();
    enemy->add<EliteEnemyHandler>();
    runFrames();
    Scenes::load("Empty");
    runFrames(2);
    EXPECT_FALSE(enemy);
    EXPECT_TRUE(LevelInfo::Instance()->getObjects().empty());
}

}  // namespace
}  // namespace corvane
