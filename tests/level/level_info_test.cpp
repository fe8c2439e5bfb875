/*
 * Checks the registry of units that the fight code asks for targets, for units in a circle or cone
 * and for whether the hero is in combat. Units spawned by the fixture's helpers are registered,
 * and the tests compare query results with them, including the order of the lists. Dead and
 * inactive units, walls, ranges and priorities are varied in turn.
 */
#include "combat/attack/attack_handler.h"
#include "support/fight_test.h"

namespace corvane {
namespace {

using testing::ElementsAre;

class UnitRegistry : public FightTest {
protected:
    static LevelInfo& registry() { return *LevelInfo::Instance(); }
    // Searches from the origin among hostile units, by default without a range limit or a check
    // for sight.
    static Ref<SceneObject> best(float range = kInfinity, bool needsSight = false, Ref<SceneObject> ignored = {}) {
        return registry().findClosestPriorityAdjusted({}, needsSight, HealthType::TYPE_HOSTILE, range, ignored);
    }
    static std::vector<Ref<SceneObject>> unitsOf(const ObjectInfoList& list) {
        std::vector<Ref<SceneObject>> units;
        for (const ObjectInfo& info : list) units.push_back(info.obj);
        return units;
    }
};

TEST_F(UnitRegistry, APointOfPriorityOutweighsAUnitOfDistanceAndTiesGoToTheNearerThenTheEarlier) {
    // The priority of 2 brings this enemy level with the two at distance 4, though it is 6 away,
    // so the tie goes to the nearer pair.
    const auto equalButFarther = enemy({0, 0, 6}, "AttackTarget: {defaultPriority: 2}");
    const auto first = enemy({4, 0, 0});
    const auto second = enemy({-4, 0, 0});
    ally({0, 0, -1});
    EXPECT_EQ(best(), first);
    EXPECT_EQ(best(kInfinity, false, first), second);
    EXPECT_FALSE(best(3.5f));

    const auto prize = enemy({0, 0, -12}, "AttackTarget: {defaultPriority: 10}");
    EXPECT_EQ(best(), prize);
    // The three better targets drop out in three ways: killed, switched off and destroyed.
    hit(prize, 100);
    first->setActive(false);
    destroyNow(second);
    EXPECT_EQ(best(), equalButFarther);
}

TEST_F(UnitRegistry, WallsBlockTheSightButInvisibleCollidersDoNot) {
    const auto hidden = enemy({0, 0, 4});
    const auto seen = enemy({6, 0, 0});
    spawn("{at: [0, 0, 2], BoxCollider: {}}");
    spawn("{at: [2, 0, 0], layer: InvisibleCollider, BoxCollider: {}}");
    EXPECT_EQ(best(10), hidden);
    EXPECT_EQ(best(10, true), seen);
}

TEST_F(UnitRegistry, ACircleCountsTheUnitsRadiusAndIgnoresHeightAndDeath) {
    const auto high = enemy({0, 30, 3});
    const auto touching = enemy({3.5f, 0, 0});
    enemy({1, 0, 0})->setActive(false);
    hit(high, 100);
    EXPECT_THAT(unitsOf(registry().getObjectsInArea({}, 3)), ElementsAre(high));

    touching->setLocalScale(Vec3::one() * 2);
    // Registering the unit again takes up its doubled size, which now reaches from 3.5 into the
    // circle of 3.
    registry().registerObject(*touching);
    EXPECT_THAT(unitsOf(registry().getObjectsInArea({}, 3)), ElementsAre(high, touching));
}

TEST_F(UnitRegistry, AConeOpensToBothSidesOfTheFacing) {
    const auto left = enemy({4, 0, 2});
    const auto far = ally({5.5f, 0, 0});
    enemy({4, 0, -3});
    enemy({5.6f, 0, 0});
    // The caster faces along x. The unit at (4, 2) is 26.6 degrees off and counts; the one at (4,
    // -3) is 36.9 degrees off and does not. The range of 5 is stretched by the unit's radius, to
    // 5.5 but not 5.6.
    EXPECT_THAT(unitsOf(registry().GetObjectsInConeWithHealthHandler(*spawn("turn: 90"), 30, 5)),
                ElementsAre(left, far));
}

TEST_F(UnitRegistry, CombatIsAnEnemyWithATargetNearTheHero) {
    const auto foe = enemy({89, 0, 0}, "MeleeHandler: {weaponId: WEAPON_NPC_FOX_MELEE}");
    EXPECT_FALSE(registry().isInCombat());
    foe->find<AttackHandler>()->setTarget(hero);
    EXPECT_TRUE(registry().isInCombat());
    // This step leads away from the hero and over the limit; the target is still set, but it no
    // longer counts.
    foe->setPosition({88, 0, 0});
    EXPECT_FALSE(registry().isInCombat());
}

TEST_F(UnitRegistry, CleanupSwitchesUnitsOffAndASceneLoadForgetsThem) {
    const auto foe = enemy();
    registry().cleanup();
    EXPECT_FALSE(foe->isActive());
    // A unit that was switched off keeps its place in the registry until a scene is loaded, even
    // one that is merely added.
    EXPECT_EQ(registry().indexOfObject(*foe), 1);
    Scenes::load("Empty", LoadMode::Add);
    EXPECT_EQ(registry().indexOfObject(*foe), -1);
}

}  // namespace
}  // namespace corvane
