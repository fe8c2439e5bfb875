/*
 * Runs a real mission and uses its item slots, then checks cooldowns, pooled items, damage,
 * healing and the slot overlay against simulated time. The fixture finishes the tutorial, and each
 * test calls play() to load and land before it touches a slot. Levels, specs rows and the cooldown
 * cheat are set before that call, item components after it. From then on a test alternates
 * activated() with runSeconds(), so most expected values are sums of the seconds run since the
 * last accepted use.
 */
#include "combat/attack/shooting_handler.h"
#include "devtools/console/console_manager.h"
#include "enemies/turret_ai.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "skills/gear/item_beacon.h"
#include "skills/gear/player_spawned.h"
#include "skills/gear/skill_config.h"
#include "skills/gear/skill_health_pack.h"
#include "skills/gear/skill_slot.h"
#include "skills/weapons/weapon_config.h"
#include "support/mission_test.h"

namespace corvane {
namespace {

// Slot indices as passed to the level's getSlot().
constexpr int kGrenade = 0;
constexpr int kTurret = 1;
constexpr int kHealthPack = 2;
/// The turret's 28 seconds, less the 2% that every standard hero saves.
constexpr float kTurretCooldown = 27.44f;

// An item that holds the lock on other slots. With points empty it offers no place, so a use is
// refused; the test fills points to let it through. Since deactivate() does nothing, the item runs
// until its object is switched off.
class BlockingItem : public Activatable {
public:
    std::vector<Vec3> getSpawnPosition() override { return points; }
    void deactivate() override {}
    bool isBlockingOtherActivations() const override { return true; }

    std::vector<Vec3> points;
};

class Gear : public MissionTest {
protected:
    Gear() { hub().completeTutorialWithoutUltraBossAnimation(); }

    // Must come before slot(), which reads the slots from the loaded level.
    void play() {
        loadMission(0, R"({PlanetType: PLANET_DESERT, mapSize: [24, 24],
                           Objectives: [{MainTemplate: Prefabs/Objectives/ObjectiveKillCount}]})");
        land();
        runSeconds(1);
    }

    // Returns the row itself, not a copy, so an edit reaches the slots that read it.
    static SkillSpecs& turretRow() { return *SkillConfig::getSpecs(SkillIds::PLAYER_SKILL_TURRET_BASIC); }
    static SkillSlot& slot(int index) { return *level().getSlot(index); }
    // The path must exist under the slot's object, as the result is dereferenced at once.
    static SceneObject& part(int index, std::string_view path) { return *slot(index).object().findChild(path); }
    static std::string textOf(int index, std::string_view path) { return part(index, path).find<Text>()->text(); }
    static float fillOf(int index, std::string_view path) { return part(index, path).find<Image>()->fillAmount(); }

    /// A hostile post with 1000 health.
    Ref<HealthHandler> dummy(Vec3 offset) {
        // The box is 2 high with its centre at 1, so it stands on its origin. The 1000 health
        // outlasts the hits these tests count, such as two grenades at 80 each.
        const Ref<SceneObject> made =
            spawn(R"({layer: Enemy, tag: Enemy, BoxCollider: {size: [1, 2, 1], center: [0, 1, 0]},
            HealthHandler: {type: TYPE_HOSTILE, healthBase: 1000}, AttackTarget: {defaultPriority: 1}})");
        made->setPosition(hero().position() + offset);
        runFrames();
        return made->find<HealthHandler>();
    }
};

TEST_F(Gear, AKeyThrowsAGrenadeAtTheNearestEnemyEachTimeItIsReady) {
    play();
    const Ref<HealthHandler> enemy = dummy({5, 0, 0});
    const auto pressOne = [&] {
        InputFeed::keyDown(Key::Digit1);
        runFrames(2);
        InputFeed::keyUp(Key::Digit1);
        // Long enough for the grenade to land and do its damage. It leaves 11.76 - 3.4 = 8.36
        // seconds of cooldown, shown as "8".
        runSeconds(3.4f);
    };
    pressOne();
    EXPECT_EQ(enemy->getTotalDamageFromGear(), 80);
    EXPECT_EQ(textOf(kGrenade, "Cooldown/Seconds"), "8");
    EXPECT_NEAR(fillOf(kGrenade, "Cooldown/Ring"), 3.4f / 11.76f, 0.01f);

    // Refused, with about 3.4 seconds gone. After this press and the 5 seconds below, 11.8 have
    // passed, just over the 11.76 needed for the third.
    pressOne();
    EXPECT_EQ(enemy->getTotalDamageFromGear(), 80);
    runSeconds(5);
    pressOne();
    EXPECT_EQ(enemy->getTotalDamageFromGear(), 160);
    EXPECT_FALSE(heroHealth().hasTakenDamage());
}

TEST_F(Gear, AKeyAndATapInOneFrameAreOneUse) {
    play();
    const Ref<HealthHandler> enemy = dummy({5, 0, 0});
    const int used = profile().usedItems;
    slot(kGrenade).activated();
    // No frame runs between the two calls, so the slot must refuse the second by itself without
    // waiting for an update.
    slot(kGrenade).activated();
    runSeconds(3.4f);
    EXPECT_EQ(profile().usedItems, used + 1);
    EXPECT_EQ(enemy->getTotalDamageFromGear(), 80);
}

TEST_F(Gear, TheSecondsCountOnPastTheCooldownBehindTheHiddenOverlay) {
    play();
    slot(kGrenade).activated();
    runSeconds(11.76f + 2.5f);
    EXPECT_FALSE(part(kGrenade, "Cooldown").isActiveSelf());
    // The count stands at 11.76 - 14.26 = -2.5, and the text drops the fraction.
    EXPECT_EQ(textOf(kGrenade, "Cooldown/Seconds"), "-2");
}

TEST_F(Gear, ASlotBoundToNoGearWaitsForNothing) {
    play();
    // No use is allowed, so all of its none are out: its frames show the ring full and wait for no oldest use.
    const Ref<SceneObject> empty = spawn(R"({SkillSlot: {}, Button: {}})");
    empty->find<SkillSlot>()->init(nullptr, {});
    runFrames(3);
    EXPECT_FALSE(empty->find<Button>()->isInteractable());
}

TEST_F(Gear, ATurretFallsOnItsBeaconFightsAtItsLevelAndExpires) {
    hub().increaseSkillLevel("TURRET");
    play();
    slot(kTurret).activated();
    const Vec3 spot = findAny<ItemBeacon>()->object().position();
    EXPECT_NEAR(distance(spot, hero().position()), 1.5f, 0.001f);
    EXPECT_NEAR(angle(spot - hero().position(), hero().forward()), 67.5f, 0.1f);

    runSeconds(1.7f);
    const Ref<TurretAI> turret = findAny<TurretAI>();
    EXPECT_FALSE(findAny<ItemBeacon>());
    EXPECT_EQ(turret->object().position(), spot);
    EXPECT_EQ(turret->find<HealthHandler>()->getMaxHealth(), 153);

    // Beyond the turret, so that the hero is not in its way.
    const Ref<HealthHandler> enemy = dummy((spot - hero().position()) * 4);
    ASSERT_TRUE(runUntil([&] { return enemy->getTotalDamageFromGear() > 0; }, 3));
    // Its health comes from the turret's level, and its damage from its gun's row.
    EXPECT_EQ(enemy->getTotalDamageFromGear(), 8);
    // Takes the enemy far out of reach, so the turret must let go of its target.
    enemy->object().moveBy({30, 0, 0});
    runFrames(2);
    EXPECT_FALSE(turret->find<ShootingHandler>()->getTarget());

    runSeconds(11);
    EXPECT_TRUE(turret->object().isActive());
    runSeconds(4);
    EXPECT_FALSE(turret->object().isActive());
    // Neither the damaged enemy nor the turret's own expiry counts as a kill.
    EXPECT_EQ(hub().getSessionKillCount(), 0);
}

TEST_F(Gear, ATurretThatWasDestroyedEarlyLivesItsFullTimeOnReuse) {
    play();
    slot(kTurret).activated();
    runSeconds(2);
    const Ref<TurretAI> turret = findAny<TurretAI>();
    // Far more than the 153 health of a levelled turret, so it dies early with most of its time
    // unused.
    turret->find<HealthHandler>()->getHit({}, 1000, DamageType::TYPE_DEFAULT, {}, false, "");
    runSeconds(kTurretCooldown);

    slot(kTurret).activated();
    runSeconds(1.3f);
    EXPECT_TRUE(turret->object().isActive()) << "It is still falling";
    runSeconds(7.3f);
    // The same object comes back from the pool. It is 8.6 seconds after the use, about 7 after
    // landing, and the bar is at half, so nothing of the first life was carried over.
    EXPECT_EQ(findAny<TurretAI>(), turret);
    EXPECT_TRUE(turret->find<PlayerSpawned>()->durationFillBase->isActive());
    EXPECT_NEAR(turret->find<PlayerSpawned>()->durationFill->fillAmount(), 0.5f, 0.02f);
}

TEST_F(Gear, ADropWithoutOpenGroundIsRefusedForFree) {
    play();
    // A slab 4 to each side of the hero, which covers the drop spot 1.5 away.
    spawn("BoxCollider: {size: [8, 0.2, 8]}")->setPosition(hero().position() + Vec3::up() * 2.2f);
    slot(kTurret).activated();
    EXPECT_FALSE(slot(kTurret).isInCooldown());
    EXPECT_FALSE(findAny<ItemBeacon>());
}

TEST_F(Gear, ABlockingItemLocksAllSlotsOnlyOnceItHasAPlace) {
    play();
    const Ref<SceneObject> pooled = SkillConfig::getFromPool(SkillIds::PLAYER_SKILL_HEALTH_PACK, false);
    // The slot will draw this pooled object, so the real pack has to be gone before the blocking
    // item takes its place.
    destroyNow(pooled->find<SkillHealthPack>());
    const Ref<BlockingItem> item = pooled->add<BlockingItem>();
    slot(kHealthPack).activated();
    EXPECT_FALSE(SkillSlot::isAnyItemActive());

    item->points = {Vec3::zero()};
    slot(kHealthPack).activated();
    slot(kGrenade).activated();
    EXPECT_TRUE(slot(kHealthPack).isInCooldown());
    EXPECT_FALSE(slot(kGrenade).isInCooldown());
}

TEST_F(Gear, ABlockingItemThatIsCutShortFreesTheSlots) {
    play();
    const Ref<SceneObject> pooled = SkillConfig::getFromPool(SkillIds::PLAYER_SKILL_HEALTH_PACK, false);
    destroyNow(pooled->find<SkillHealthPack>());
    pooled->add<BlockingItem>()->points = {Vec3::zero()};
    SkillSlot& blocker = slot(kHealthPack);
    blocker.activated();
    // Hidden in the same frame as the use, before the item can arrive, so the slot has to give up
    // the lock itself.
    blocker.object().setActive(false);
    EXPECT_FALSE(SkillSlot::isAnyItemActive()) << "It will never arrive";

    blocker.object().setActive(true);
    blocker.resetCooldown();
    runFrames();
    blocker.activated();
    runSeconds(1);
    // By now the item has arrived and holds the lock on its own; hiding the slot no longer frees
    // it, only switching off the item does.
    blocker.object().setActive(false);
    EXPECT_TRUE(SkillSlot::isAnyItemActive()) << "It is running";
    pooled->setActive(false);
    EXPECT_FALSE(SkillSlot::isAnyItemActive());
}

TEST_F(Gear, ATurretWhoseSlotIsHiddenDuringItsFallGoesBackToItsPool) {
    play();
    slot(kTurret).activated();
    ASSERT_TRUE(runUntil([] { return static_cast<bool>(findAny<TurretAI>()); }, 2));
    slot(kTurret).object().setActive(false);
    EXPECT_FALSE(findAny<TurretAI>()) << "Never activated, it would fight for ever";
}

TEST_F(Gear, TheCooldownCheatComesBeforeTheClassCut) {
    ConsoleManager::Instance()->cooldownCheat = true;
    play();
    // The cheat's 1 second times 0.98. Applied after the cut, it would give a plain 1.
    EXPECT_FLOAT_EQ(slot(kTurret).getCooldownTime(), 0.98f);
}

TEST_F(Gear, SeveralUsesLockBrieflyAndRecoverInTurn) {
    turretRow().baseInstanceCount = 2;
    play();
    const Ref<Button> button = slot(kTurret).find<Button>();
    slot(kTurret).activated();
    runSeconds(1.5f);
    // Half full after 1.5 seconds means a 3 second span, not the full 27.44. The button stays
    // usable because one use is left.
    EXPECT_NEAR(fillOf(kTurret, "Cooldown/Ring"), 0.5f, 0.02f);
    EXPECT_EQ(textOf(kTurret, "Uses/Label"), "1");
    EXPECT_TRUE(button->isInteractable());

    runSeconds(8.5f);
    slot(kTurret).activated();
    runFrames();
    // With both uses out, the ring follows the oldest one, now 10 seconds old.
    EXPECT_NEAR(fillOf(kTurret, "Cooldown/Ring"), 10 / kTurretCooldown, 0.01f);
    EXPECT_FALSE(button->isInteractable());

    // Halfway between the first use's recovery and the second's.
    runSeconds(kTurretCooldown - 5);
    // The uses came at 0 and 10 seconds, so they recover at 27.44 and 37.44. The clock is at
    // 32.44, 5 of the 10 seconds between them.
    EXPECT_NEAR(fillOf(kTurret, "Uses/Ring"), 0.5f, 0.02f);
    EXPECT_EQ(textOf(kTurret, "Uses/Label"), "1");

    slot(kTurret).resetCooldown();
    // No frame has run since the reset, so resetCooldown() must refresh the label itself.
    EXPECT_EQ(textOf(kTurret, "Uses/Label"), "2");
}

TEST_F(Gear, AHealthPackHealsItsShareEvenlyAndGoes) {
    play();
    const float share = 0.3f * static_cast<float>(heroHealth().getMaxHealth());
    // Leaves room for the whole 30% share as long as the maximum is at least 143.
    heroHealth().setHealth(100);
    slot(kHealthPack).activated();
    runSeconds(2.5f);
    // Half the share in 2.5 seconds puts the full heal at about 5, well inside the 6.2 run in
    // total.
    EXPECT_NEAR(heroHealth().getHealth(), 100 + share / 2, 1);
    runSeconds(3.7f);
    EXPECT_NEAR(heroHealth().getHealth(), 100 + share, 0.01f);
    EXPECT_FALSE(findAny<SkillHealthPack>());
}

TEST_F(Gear, AHeroWhoIsAwayUsesNothingAndLosesHisRunningPack) {
    play();
    slot(kHealthPack).activated();
    runSeconds(1);
    hero().setActive(false);
    slot(kGrenade).activated();
    EXPECT_FALSE(slot(kGrenade).isInCooldown());

    hero().setActive(true);
    runFrames();
    EXPECT_FALSE(findAny<SkillHealthPack>());
}

TEST_F(Gear, AnItemCanSwapTheWeapon) {
    turretRow().resourcePath = "Prefabs/Gear/Probes/Swap";
    hub().AddBoughtSkillId("SHOTGUN");
    play();
    slot(kTurret).activated();
    runSeconds(1.2f);
    EXPECT_EQ(hero().find<ShootingHandler>()->getSpecs().id, WeaponIds::WEAPON_PLAYER_SHOTGUN);
    EXPECT_FALSE(findAny<Activatable>());
}

TEST_F(Gear, ABurstSpacesItsItemsByWholeDegrees) {
    turretRow().resourcePath = "Prefabs/Gear/Probes/Scatter";
    play();
    slot(kTurret).activated();
    runSeconds(1.5f);
    const Ref<PlayerSpawned> item = findAny<PlayerSpawned>();
    // The burst is over once the item switches itself off. The reference is kept because its
    // position is still needed below.
    ASSERT_TRUE(runUntil([&] { return !item->object().isActive(); }, 1));

    std::vector<int> bearings;
    for (const Ref<SceneObject>& thrown : SceneObject::findAllByName("Arrival(Clone)")) {
        const Vec3 offset = (thrown->position() - item->object().position()).flat();
        // Turns the signed angle into 0 to 359: -156 becomes 204.
        bearings.push_back(roundToInt(signedAngle(Vec3::forward(), offset, Vec3::up()) + 360) % 360);
    }
    // Seven items share 360 degrees, and 360 / 7 is cut to 51, which leaves 54 for the last gap.
    // Exact spacing would give 103 instead of 102 for the third.
    EXPECT_THAT(bearings, testing::UnorderedElementsAre(0, 51, 102, 153, 204, 255, 306));
}

}  // namespace
}  // namespace corvane
