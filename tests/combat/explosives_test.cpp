/*
 * Checks things that explode: whom a blast hurts and how much, what sets it off, and what a bomb
 * must forget before it is used again. Plain charges come from charge() at the origin, while
 * grenades, bombs, mines and demolition charges come from their prefabs. A SelfExploder is
 * deactivated by its blast, not destroyed, and the tests reuse it by calling reset() and then
 * activating it, moving it in between where its place matters. Much of the file therefore looks
 * for traces of the first use in the second: sounds, layers, colliders and rings.
 */
#include "combat/explosives/bomb_explosion.h"
#include "combat/explosives/self_exploder.h"
#include "combat/status/status_effect_handler.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "live_events/live_event.h"
#include "shell/audio/sound_config.h"
#include "skills/catalogue/corvane_skills.h"
#include "state/session_data.h"
#include "support/shot_test.h"

namespace corvane {
namespace {

class Explosives : public ShotTest {
protected:
    Ref<SelfExploder> charge(std::string_view fields) {
        return spawn(fmt::format("SelfExploder: {{damageBase: 40, dmgRadius: 3, {}}}", fields))->find<SelfExploder>();
    }
    static float radiusOf(Ref<SceneObject> ring) {
        // One point of the ring is measured against the position of the bomb it hangs on. That
        // gives the radius only for a circle around the bomb that has already been filled in,
        // since a new renderer has just two points.
        return distance(ring->find<LineRenderer>()->position(9), ring->parent()->position());
    }
    static bool isFrozen(Ref<SceneObject> unit) {
        return unit->find<StatusEffectHandler>()->isEffectActive(StatusEffectIds::STATUS_FROZEN);
    }
};

TEST_F(Explosives, ABlastHitsItsSidesOnceAndSparesItsOwner) {
    const auto foe = enemy({2, 0, 0}), distant = enemy({4, 0, 0}), friendly = ally({-2, 0, 0}), owner = ally({0, 0, 2});
    const auto neutral = enemy({0, 0, -2}, "HealthHandler: {type: TYPE_NEUTRAL}");
    const auto bomb = charge(
        "targetTypes: [TYPE_HOSTILE, TYPE_FRIENDLY], friendlyFireReduction: 0.75, "
        "effect: STATUS_FROZEN, effectDuration: 2, explodeEffect: POOLED_SCALEABLE_EXPLOSION, "
        "scaleExplodeEffect: true");
    bomb->assignOwner(owner);
    runSeconds(5);
    ASSERT_TRUE(bomb->object().isActive());

    // Two calls make one blast, so the foe loses 40 once. For the friendly unit the reduction of
    // 0.75 leaves 40 x 0.25 = 10. The other three keep their 300 together: one is beyond the
    // radius of 3, one is the owner and one is neutral.
    bomb->explode();
    bomb->explode();
    EXPECT_EQ(healthOf(foe), 60);
    EXPECT_EQ(healthOf(friendly), 90);
    EXPECT_EQ(healthOf(distant) + healthOf(owner) + healthOf(neutral), 300);
    EXPECT_TRUE(isFrozen(foe));
    EXPECT_FALSE(isFrozen(neutral));
    EXPECT_FALSE(bomb->object().isActive());
    // The effect is scaled to the blast's diameter, twice the radius of 3.
    EXPECT_EQ(SceneObject::findByName("ScaleableExplosion(Clone)")->localScale().x, 6);
}

TEST_F(Explosives, AnOwnersSkillsReplaceTheDesignersValues) {
    Skill& skill = *WeaponConfig::getSpecs(WeaponIds::WEAPON_PLAYER_DEFAULT)->WeaponSkill;
    const auto damage =
        fromData<SkillUpgrade>(parseYaml("{UpgradeType: Config/Stats/DamageIncreaseUpgrade, Values: [70]}", "damage"));
    const auto radius =
        fromData<SkillUpgrade>(parseYaml("{UpgradeType: Config/Stats/RadiusIncreaseUpgrade, Values: [5]}", "radius"));
    skill.SkillUpgrades[hub().getSkills()->DamageIncreaseUpgrade] = &damage;
    skill.SkillUpgrades[hub().getSkills()->RadiusIncreaseUpgrade] = &radius;
    const auto foe = enemy({5, 0, 0});
    const auto bomb = charge(
        "targetTypes: [TYPE_HOSTILE], damageSkill: Config/Skills/Weapons/AssaultRifle, "
        "radiusSkill: Config/Skills/Weapons/AssaultRifle");
    EXPECT_EQ(bomb->getDamage(), 40);
    // With this owner, 70 and 5 take the place of 40 and 3. The foe at 5 units comes within reach
    // and is left with 30; adding the two damages would have killed it.
    bomb->assignOwner(ally({}, "PlayerSkillsData: {}"));
    bomb->explode();
    EXPECT_EQ(healthOf(foe), 30);
}

TEST_F(Explosives, AVersusMatchBringsTheGearsRemoteFactorAndItsOtherEffect) {
    applyRemote(R"({"Gear": {"DeathmatchDamageMultiplier": "0.5"}})");
    hub().sessionData().liveEvent = std::make_shared<LiveEvent>();
    hub().sessionData().liveEvent->eventType = "VERSUS";
    const auto foe = enemy({1, 0, 0});
    charge(
        "targetTypes: [TYPE_HOSTILE], gearRemoteId: Gear, effect: STATUS_FROZEN, "
        "multiEffectOverride: STATUS_SLOWDOWN, effectDuration: 1")
        ->explode();
    // The remote factor halves the damage, 40 x 0.5 = 20. The other effect comes instead of the
    // freeze, not on top of it, so the foe is slowed but can still act.
    EXPECT_EQ(healthOf(foe), 80);
    EXPECT_TRUE(foe->find<StatusEffectHandler>()->isEffectActive(StatusEffectIds::STATUS_SLOWDOWN));
    EXPECT_FALSE(foe->find<StatusEffectHandler>()->isIncapacitated());
}

TEST_F(Explosives, AGrenadesFuseRunsFromItsFirstBounce) {
    ground();
    // It falls 4.9 units, which takes a second.
    const auto grenade = spawn(
        "{from: Prefabs/Explosives/Grenade, at: [0, 5.16, 0], "
        "SelfExploder: {lifeTime: 2, dmgRadius: 4}}");
    runSeconds(0.9f);
    EXPECT_FALSE(grenade->findChild("Reach")->find<LineRenderer>()->isEnabled());
    // Now the grenade has lain for one second, half of its fuse, and the Fuse ring has half the
    // radius of the Reach ring, 2 of 4. The blast is due at 3 s, between the checks at 2.9 s and
    // 3.1 s.
    runSeconds(1.1f);
    EXPECT_NEAR(radiusOf(grenade->findChild("Reach")), 4, 0.01f);
    EXPECT_NEAR(radiusOf(grenade->findChild("Fuse")), 2, 0.1f);
    runSeconds(0.9f);
    EXPECT_TRUE(grenade->isActive());
    runSeconds(0.2f);
    EXPECT_FALSE(grenade->isActive());
}

TEST_F(Explosives, ABombThatBlowsOnLandingDoesNotTickOnItsNextFlight) {
    ground();
    const auto bomb = spawn(
        "{from: Prefabs/Explosives/Bomb, at: [0, 2, 0], SelfExploder: {PreBlowUpTickingSound: "
        "SOUND_BOSS_BARRELBOT_BOMBTICK}}");
    const auto isTicking = [] {
        const SoundSpecs& row = *SoundConfig::getSpecs(SoundIds::SOUND_BOSS_BARRELBOT_BOMBTICK);
        return std::ranges::any_of(row.sources, [](const auto& source) { return source->isPlaying(); });
    };
    ASSERT_TRUE(runUntil([&] { return !bomb->isActive(); }, 3));
    runSeconds(2);
    // The first flight's sound must be over by now, or it would be mistaken for a tick of the
    // second flight.
    ASSERT_FALSE(isTicking());

    bomb->find<SelfExploder>()->reset();
    // From 30 units up the bomb is still falling half a second later, so a tick could come only
    // from a landing that reset() had not cleared.
    bomb->setPosition({0, 30, 0});
    bomb->setActive(true);
    runSeconds(0.5f);
    EXPECT_FALSE(isTicking()) << "the landing that set it off is not this flight's";
}

TEST_F(Explosives, ARocketBlowsOnItsHitAndAKamikazeOnItsDeath) {
    const auto blast =
        "SelfExploder: {damageBase: 30, dmgRadius: 2, explodeOnDeath: true, targetTypes: [TYPE_HOSTILE]}";
    const auto struck = enemy({0, 0, 4}), kamikaze = enemy({2, 0, 4}, blast), last = enemy({4, 0, 4});
    // With 30 health the kamikaze dies of the rocket's blast, 2 units away, and sets off its own.
    // That second blast reaches the last unit, which at 4 units was out of the rocket's range and
    // so loses 30 just once. The struck unit is within 2 units of both and loses 60 to them.
    health(kamikaze).setHealth(30);
    fire(blast);
    runSeconds(1);
    EXPECT_EQ(healthOf(struck), 30);
    EXPECT_FALSE(kamikaze->isActive());
    EXPECT_EQ(healthOf(last), 70);
}

TEST_F(Explosives, AMineArmsASecondAfterLandingEachTimeItIsUsed) {
    ground();
    const auto foe = enemy({1.5f, 0, 0}, "HealthHandler: {healthBase: 1000}");
    const auto mine = spawn("{from: Prefabs/Explosives/Mine, ProximityExploder: {damageBase: 60}}");
    const int layer = mine->layer();
    // In each round the mine must keep its old layer for 0.9 s and have gone off by 1.2 s, taking
    // 60 from the foe: 1000, 940, 880. In the second round the layer check also shows that the
    // move to layer 2 was undone.
    for (const float healthAfter : {940.0f, 880.0f}) {
        mine->find<SelfExploder>()->reset();
        mine->setPosition({0, 0.12f, 0});
        mine->setActive(true);
        runSeconds(0.9f);
        EXPECT_TRUE(mine->isActive());
        EXPECT_EQ(mine->layer(), layer);
        runSeconds(0.3f);
        EXPECT_EQ(mine->layer(), 2);
        EXPECT_EQ(healthOf(foe), healthAfter);
    }
}

TEST_F(Explosives, AMineFallsThroughAPitAndIsSolidAgainWhenReused) {
    spawn("{layer: Pit, at: [0, -2, 0], BoxCollider: {}}");
    const auto mine = spawn("{from: Prefabs/Explosives/Mine, at: [0, 1, 0]}");
    runFrames();
    EXPECT_FALSE(mine->find<Collider>()->isEnabled());
    // The pit took the collider away so that the mine could fall; reset() has to give it back, or
    // a reused mine would drop through solid ground.
    mine->find<SelfExploder>()->reset();
    EXPECT_TRUE(mine->find<Collider>()->isEnabled());
}

TEST_F(Explosives, AMineGrowsItsRingOnceAndShowsItWholeWhenReused) {
    ground();
    const auto mine = spawn("{from: Prefabs/Explosives/Mine, at: [0, 0.12, 0]}");
    const auto ring = mine->findChild("Detection");
    runSeconds(0.25f);
    // Half the full radius of 1.5 after a quarter of a second: the ring takes about half a second
    // to grow. On reuse a single frame must show all of it.
    EXPECT_NEAR(radiusOf(ring), 0.75f, 0.1f);
    runSeconds(0.5f);
    mine->find<SelfExploder>()->explode();

    mine->find<SelfExploder>()->reset();
    mine->setPosition({0, 0.12f, 0});
    mine->setActive(true);
    runFrames();
    EXPECT_NEAR(radiusOf(ring), 1.5f, 0.01f);
}

TEST_F(Explosives, AMineHidesAllItsRingsAtStartAndAtEachReuseOnlyTheBlastsTwo) {
    // Its rings are switched on and have the renderer's own two points, so that only the mine hides or fills them.
    const auto mine = [&](std::string_view fields) {
        return spawn(fmt::format(
            "{{ProximityExploder: {{lifeTime: 20, dmgRadius: 2, detectionRange: 1.5, lifeLineRenderer: ./Life, "
            "detectionLineRenderer: ./Detection, {}}}, children: [{{name: Reach, LineRenderer: {{}}}}, "
            "{{name: Life, LineRenderer: {{}}}}, {{name: Detection, LineRenderer: {{}}}}]}}",
            fields));
    };
    const auto ring = [](Ref<SceneObject> of, std::string_view name) {
        return of->findChild(name)->find<LineRenderer>();
    };
    constexpr std::string_view kRings[] = {"Reach", "Life", "Detection"};

    // Waiting for its first collision, it draws none of them.
    const auto waiting = mine("triggerOnCollision: true");
    runFrames();
    for (const std::string_view name : kRings) {
        EXPECT_FALSE(ring(waiting, name)->isEnabled()) << name;
        // Hidden rings are laid out all the same: 37 points have replaced the renderer's own two.
        EXPECT_EQ(ring(waiting, name)->positionCount(), 37) << name;
    }

    const auto reused = mine("");
    runSeconds(0.6f);
    for (const std::string_view name : kRings) ASSERT_TRUE(ring(reused, name)->isEnabled()) << name;
    reused->find<SelfExploder>()->explode();
    reused->find<SelfExploder>()->reset();
    // No frame runs between this and the checks, so they see what reset() and the activation left
    // behind.
    reused->setActive(true);
    // The detection ring is left to the mine's next frame, which draws it whole.
    for (const std::string_view name : kRings) {
        EXPECT_EQ(ring(reused, name)->isEnabled(), name == "Detection") << name;
    }
}

TEST_F(Explosives, AChargeBurstsAfterItsLatestDelay) {
    const auto bomb = spawn("{from: Prefabs/Explosives/DemolitionCharge, at: [3, 0, 0]}");
    runSeconds(2.5f);
    bomb->find<BombExplosion>()->setExplodeDelay(1);
    // The new delay counts from this call, so the burst comes 3.5 s after the spawn, between the
    // checks at 3.4 s and 3.6 s. The charge is then destroyed, not just deactivated, which empties
    // the reference to it.
    runSeconds(0.9f);
    EXPECT_TRUE(bomb);
    runSeconds(0.2f);
    EXPECT_FALSE(bomb);
    EXPECT_EQ(SceneObject::findByName("ScaleableExplosion(Clone)")->position(), (Vec3{3, 0, 0}));
}

}  // namespace
}  // namespace corvane
