/*
 * Lets guns fire in a simulated fight and checks their timing, aim, ammunition, heat and effects,
 * then does the same for the Tesla gun with its chained beams. A test first writes a weapon row
 * with defineGun(), then spawns a gun that refers to it by id, and drives it with setTarget() for
 * steady fire or forceFire() for a single attack. The gun's callback adds to one counter, which is
 * shared by the guns of a test and is not reset between them. Tests with several cases therefore
 * wait for the current count plus one, and destroy each gun before the next.
 */
#include "combat/attack/overheat_handler.h"
#include "combat/attack/shooting_handler.h"
#include "combat/attack/tesla_beam_handler.h"
#include "combat/attack/tesla_movement_handler.h"
#include "combat/attack/weapon_effect_handler.h"
#include "combat/projectiles/bullet_handler.h"
#include "combat/status/status_effect_handler.h"
#include "engine/audio/sound_source.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "live_events/live_event.h"
#include "state/session_data.h"
#include "support/allocations.h"
#include "support/fight_test.h"

namespace corvane {
namespace {

using enum WeaponIds;

class Shooting : public FightTest {
protected:
    // Fills a weapon row with common values plus the given fields and returns it by reference, so
    // that a caller can still change it. The prefab path and pool size are set afterwards and
    // replace whatever the fields say about them.
    static WeaponSpecs& defineGun(std::string_view fields, WeaponIds id = WEAPON_TURRET_BASIC) {
        WeaponSpecs& row = defineWeapon(id, fmt::format("{{damage: 10, range: 10, projectileSpeed: 20, {}}}", fields));
        row.resourcePath = "Prefabs/Fight/Bullet";
        row.initialPoolSize = 10;
        // A row that leaves the number of bullets at 0 still has to fire one.
        row.nrOfBullets = std::max(row.nrOfBullets, 1);
        return row;
    }

    /// At the origin, facing z. It counts its projectiles in `shots`.
    Ref<ShootingHandler> shooter(std::string_view fields = "", WeaponIds id = WEAPON_TURRET_BASIC) {
        // Doubled braces are literal ones in the format string. The two muzzles differ only in z,
        // 0 against -1, which lets a test tell from a bullet's position which one it left.
        const std::string description = fmt::format(
            "children: [{{name: Muzzle, at: [0, 0.5, 0]}}, {{name: Short, at: [0, 0.5, -1]}}], OverheatHandler: {{}}, "
            "ShootingHandler: {{weaponId: {}, bulletSpawn: ./Muzzle, {}}}",
            enumName(id), fields);
        const auto gun = ally({}, description)->find<ShootingHandler>();
        gun->attackCallback = {gun, [this] { ++shots; }};
        return gun;
    }
    // Ten times the usual health, so that it outlasts long fire and the damage can be counted.
    Ref<SceneObject> dummy(Vec3 at) { return enemy(at, "HealthHandler: {healthBase: 1000}"); }
    // Takes a total since the start of the test, not a number of further shots. A failed ASSERT
    // leaves only this helper, and the calling test carries on.
    void runUntilShots(int count) {
        ASSERT_TRUE(runUntil([&] { return shots >= count; }));
    }

    int shots = 0;
};

TEST_F(Shooting, EmptiesItsClipIntoTheTargetAndReloads) {
    defineGun("firerate: 0.19, clipSize: 3, reloadTime: 2");
    const auto gun = shooter("damageBase: 2");
    const auto target = dummy({0, 0, 5});
    gun->setTarget(target);
    runSeconds(2.5f);
    // Three rounds at 10 × damageBase 2 take 60 and leave 940. The clip is empty well within the
    // first second, so the gun is still in its 2 s reload here, and the second clip takes another
    // 60 by 4 s.
    EXPECT_EQ(healthOf(target), 940);
    EXPECT_TRUE(gun->isReloading());
    runSeconds(1.5f);
    EXPECT_EQ(healthOf(target), 880);
}

TEST_F(Shooting, ReloadsByItselfOnlyWithLessThanHalfAClip) {
    defineGun("firerate: 0.1, clipSize: 5, reloadTime: 10");
    const auto gun = shooter("autoReloadAfterSeconds: 2");
    for (int left = 4; left >= 1; --left) {
        gun->forceFire();
        runSeconds(2.2f);
        // Half of the 5 rounds counts as 2, rounded down: with 2 left the gun doesn't reload, with
        // 1 left it does. The wait of 2.2 s just exceeds the 2 s of idling required, and the
        // reload of 10 s is long enough to be seen still running.
        EXPECT_EQ(gun->isReloading(), left == 1) << left;
    }
    // Passing true completes the reload at once: the clip is full after a frame instead of 10 s.
    gun->startReload(true);
    runFrames();
    EXPECT_EQ(gun->getAmmo(), 5);
}

TEST_F(Shooting, HoldsFireUntilItsHeadHasTurnedToTheTarget) {
    defineGun("firerate: 5");
    const auto gun = shooter("rotatedTransform: ./Muzzle, keepRotated: true, maxAngleDelta: 90");
    // The target is 90 degrees to the right and level with the muzzle, so only the yaw has to
    // change. At 90 degrees per second the head stands at 81 after 0.9 s and has arrived by 1.1 s.
    gun->setTarget(dummy({5, 0.5f, 0}));
    runSeconds(0.9f);
    EXPECT_FALSE(gun->isFiring());
    EXPECT_NEAR(gun->rotatedTransform->eulerAngles().y, 81, 0.1f);
    runSeconds(0.2f);
    EXPECT_TRUE(gun->isFiring());
}

TEST_F(Shooting, AFanIsEvenExceptForShotgunsWhichScatterFromItsLeftEdge) {
    // Fires one volley and returns the yaw of its bullets in the order findEvery() yields them,
    // which the ordered matchers below depend on. The bullets are switched off afterwards so that
    // they don't count in the next volley.
    const auto fan = [&](WeaponIds id) {
        defineGun("firerate: 5, nrOfBullets: 5, spreadOfFire: {type: ConstSystem, value: 10}", id);
        shooter("", id)->forceFire();
        runSeconds(0.2f);
        std::vector<float> angles;
        for (const auto& bullet : findEvery<BulletHandler>()) {
            // Angles are taken relative to 0, so that a bullet to the left reads -20 and not 340.
            angles.push_back(deltaAngle(0, bullet->object().eulerAngles().y));
            bullet->object().setActive(false);
        }
        return angles;
    };
    using testing::FloatNear;
    EXPECT_THAT(fan(WEAPON_TURRET_BASIC), testing::Pointwise(FloatNear(0.01f), {-20, -10, 0, 10, 20}));
    // Each step from the left edge is 10 degrees give or take 5, and the deviations add up: 5 for
    // the second bullet, 10 for the third, up to 20 for the last. The last must not land on
    // exactly 20, which an even fan would do.
    EXPECT_THAT(fan(WEAPON_PLAYER_SHOTGUN),
                testing::ElementsAre(FloatNear(-20, 0.01f), FloatNear(-10, 5), FloatNear(0, 10), FloatNear(10, 15),
                                     testing::AllOf(FloatNear(20, 20), testing::Not(FloatNear(20, 0.01f)))));
}

TEST_F(Shooting, ANearTargetIsShotFromTheShortMuzzleButAFlamerWithoutANozzleFiresInFront) {
    const std::tuple<WeaponIds, bool, Vec3> cases[] = {
        {WEAPON_TURRET_BASIC, true, {0, 0.5f, -1}},
        {WEAPON_TURRET_BASIC, false, {0, 0.5f, -1}},
        {WEAPON_PLAYER_FLAMER, false, {0, 0, 1}},
    };
    const auto target = dummy({0, 0, 2});
    for (const auto& [id, hasMuzzle, from] : cases) {
        defineGun("firerate: 5", id);
        const auto gun = shooter("bulletSpawnShort: ./Short", id);
        if (!hasMuzzle) gun->bulletSpawn = nullptr;
        gun->setTarget(target);
        runUntilShots(shots + 1);
        const auto bullet = findAny<BulletHandler>();
        // The comparison is exact, so it has to come right after the frame of the shot, before the
        // bullet has moved away from its muzzle.
        EXPECT_EQ(bullet->object().position(), from) << enumName(id) << (hasMuzzle ? " with" : " without");
        destroy(gun->object());
        bullet->object().setActive(false);
    }
}

TEST_F(Shooting, FillsItsReloadIndicatorByTheReloadsTimeElseByAmmoOverClip) {
    // A clip of 0 gets no case of its own: 0 over 0 shows an empty fill, but its reloads fill up as any other.
    for (const auto& [clip, idle] : {std::pair{4, 0.75f}, {0, 0.0f}}) {
        defineGun(fmt::format("firerate: 0.1, clipSize: {}, reloadTime: 2", clip));
        const auto gun = shooter();
        gun->reloadIndicator = spawn("Image: {}")->find<Image>();
        const auto fill = [&] { return gun->reloadIndicator->fillAmount(); };
        // One round out of 4 is spent to get a fill of 3 / 4 = 0.75. With a clip of 0 there is
        // nothing to spend.
        if (clip > 0) {
            gun->forceFire();
            runUntilShots(shots + 1);
        }
        runFrames();
        EXPECT_EQ(fill(), idle) << clip;

        gun->startReload(false);
        runSeconds(1);
        EXPECT_NEAR(fill(), 0.5f, 0.02f) << clip;
        ASSERT_TRUE(runUntil([&] { return !gun->isReloading(); }));
        // The fill is 1 in the frame that ends the reload, whatever the clip. Only the next frame
        // goes back to ammo over clip, which is 4 / 4 for the first case and 0 for the second.
        EXPECT_EQ(fill(), 1) << clip;
        runFrames();
        EXPECT_EQ(fill(), clip > 0 ? 1 : 0) << clip;
        destroy(gun->object());
    }
}

TEST_F(Shooting, TheRingClosesInOnANewTargetOnly) {
    defineGun("firerate: 5");
    // The gun may not attack, so that the ring can be watched without any shots.
    const auto gun = shooter("allowAttack: false, targetingIndicatorPrefab: Effects/Sparkle");
    const auto target = enemy({0, 0, 4}, "scale: 1.5");
    gun->setTarget(target);
    runFrames();
    const auto ring = SceneObject::findByName("Sparkle(Clone)");
    EXPECT_GT(ring->localScale().x, 0.25f);

    runSeconds(0.6f);
    // Moving the target must carry the ring along at its final size of 0.2. A restart of the
    // closing-in would show as a larger scale.
    target->setPosition({2, 0, 4});
    runFrames();
    EXPECT_EQ(ring->position(), Vec3(2, 0, 4));
    EXPECT_FLOAT_EQ(ring->localScale().x, 0.2f);
    gun->setTarget(nullptr);
    EXPECT_FALSE(ring->isActive());

    // Back from its pool, the same unit is a new target once the ring has had a frame with nothing to mark.
    target->setActive(false);
    gun->preventAttacks = true;
    runFrames();
    gun->preventAttacks = false;
    target->setActive(true);
    gun->setTarget(target);
    runFrames();
    EXPECT_GT(ring->localScale().x, 0.25f);
}

TEST_F(Shooting, AStoppedShooterPutsOutItsFlashAndRing) {
    defineGun(
        "firerate: 1, isWeaponWithMuzzleFlash: true, muzzleFlashPath: Effects/Shots/Flashes/Rifle, "
        "muzzleFlashTime: 0.3");
    const auto target = dummy({0, 0, 5});
    const std::pair<const char*, std::function<void(SceneObject&)>> stops[] = {
        {"stunned",
         [](SceneObject& unit) {
             unit.find<StatusEffectHandler>()->applyStatusEffect(StatusEffectIds::STATUS_STUNNED, 2, 0, {});
         }},
        {"killed", [](SceneObject& unit) { unit.find<HealthHandler>()->kill(); }},
    };
    for (const auto& [how, stop] : stops) {
        const auto gun = shooter("targetingIndicatorPrefab: Effects/Sparkle");
        gun->setTarget(target);
        runUntilShots(shots + 1);
        const auto flash = gun->object().findChild("Muzzle/Rifle(Clone)");
        const auto ring = SceneObject::findByName("Sparkle(Clone)");
        ASSERT_TRUE(flash && ring) << how;
        ASSERT_TRUE(flash->isActive() && ring->isActive()) << how;

        stop(gun->object());
        runFrames();
        // Asks for the flash's own flag, because isActive() would also be false if merely a parent
        // had been switched off.
        EXPECT_FALSE(flash->isActiveSelf()) << how;
        EXPECT_FALSE(ring->isActive()) << how;
        // The old ring has to be gone before the next case looks one up by the same name.
        destroy(gun->object());
        runFrames();
    }
}

TEST_F(Shooting, SteadyFireOverheatsThenPausesAndCoolsBeforeFiringAgain) {
    defineGun("firerate: 0.19, overheatTime: 4, overheatPause: 2, coolingTime: 3");
    const auto gun = shooter("isOverheatSystemAvaible: true");
    const auto heat = gun->_overheatHandler;
    gun->setTarget(dummy({0, 0, 5}));
    ASSERT_TRUE(runUntil([&] { return heat->IsOverheat(); }));
    // Between 21 shots lie 20 intervals of at least 0.19 s, 3.8 s or more, which matches the
    // overheatTime of 4.
    EXPECT_EQ(shots, 21);

    runSeconds(1.9f);
    EXPECT_FALSE(heat->IsCooling());
    // This is 3.65 s after overheating: 2 s of pause and 1.65 s of the 3 s of cooling, which
    // leaves about 45 of 100 degrees. The tolerance of 6 around 50 takes that in.
    runSeconds(1.75f);
    EXPECT_NEAR(heat->WeaponTemperature(), 50, 6);
    EXPECT_EQ(shots, 21);
    runUntilShots(22);
    // The first shot after cooling down adds just 0.01, since no time since an earlier shot is
    // counted.
    EXPECT_FLOAT_EQ(heat->WeaponTemperature(), 0.01f);
}

TEST_F(Shooting, OnlyTheCoolingAndNotACoolingAtOnceForgetsTheTimeOfTheLastShot) {
    defineGun("firerate: 0.1, overheatTime: 1");
    const auto gun = shooter("isOverheatSystemAvaible: true");
    const auto heat = gun->_overheatHandler;
    gun->forceFire();
    runSeconds(3);
    // CoolEntirely() clears the heat but keeps the time of the last shot. The 3 s since then count
    // as heating at the next shot, and with an overheatTime of 1 that alone overheats the gun.
    heat->CoolEntirely();
    gun->forceFire();
    runUntilShots(2);
    EXPECT_TRUE(heat->IsOverheat());

    heat->CoolEntirely();
    // The cooling process does forget that time, so after the same 3 s the next shot counts as a
    // first one.
    heat->StartWeaponCoolingProcess();
    runSeconds(3);
    gun->forceFire();
    runUntilShots(3);
    EXPECT_FLOAT_EQ(heat->WeaponTemperature(), 0.01f);
}

TEST_F(Shooting, AWeaponChangedInAnOverheatTakesDownTheWarningAndEffectOfTheLast) {
    defineGun("firerate: 0.1, overheatTime: 1, overheatPause: 5");
    const auto unit = ally({}, R"(children: [{name: Muzzle, at: [0, 0.5, 0]}, {name: Gun, tag: Weapon},
                                             {name: Warning, Image: {}}, {name: Heat, Image: {}}],
        OverheatHandler: {OverheatEffectPath: Effects/Hero/Overheat, OverheatIndicator: ./Warning, CoolingIndicator: ./Heat},
        ShootingHandler: {weaponId: WEAPON_TURRET_BASIC, bulletSpawn: ./Muzzle, isOverheatSystemAvaible: true})");
    const auto gun = unit->find<ShootingHandler>();
    const auto warning = unit->findChild("Warning");
    const auto effects = [&] { return unit->findChild("Gun")->childrenInPlace().size(); };
    // Fires until the gun overheats, then stops it. The pause of 5 s keeps the warning up while
    // the checks that follow are made.
    const auto overheat = [&] {
        gun->setTarget(dummy({0, 0, 5}));
        ASSERT_TRUE(runUntil([&] { return gun->_overheatHandler->IsOverheat(); }));
        runSeconds(0.2f);
        gun->setTarget(nullptr);
        EXPECT_TRUE(warning->isActive());
    };
    overheat();
    EXPECT_EQ(effects(), 1u);

    // Equipping the same weapon again counts as a change too.
    gun->equipWeapon(WeaponConfig::getSpecs(WEAPON_TURRET_BASIC));
    runFrames();
    EXPECT_FALSE(warning->isActive());
    EXPECT_EQ(effects(), 0u);
    EXPECT_EQ(unit->findChild("Heat")->find<Image>()->fillAmount(), 0);
    overheat();
    // Exactly one effect, so the second overheat neither adds to a leftover nor fails to show its
    // own.
    EXPECT_EQ(effects(), 1u);
}

TEST_F(Shooting, AWeaponWithoutAHeatingOrACoolingTimeIsNeverStuckHot) {
    for (const char* times : {"overheatTime: 0, coolingTime: 2", "overheatTime: 1, coolingTime: 0"}) {
        defineGun(fmt::format("firerate: 0.1, overheatPause: 0, {}", times));
        const auto gun = shooter("isOverheatSystemAvaible: true");
        const int before = shots;
        gun->setTarget(dummy({0, 0, 5}));
        runSeconds(4);
        // At 0.1 s a shot, 4 s have room for about 40. More than 30 leaves no room for a lasting
        // stop, even though the second weapon overheats again and again.
        EXPECT_GT(shots - before, 30) << times;
        destroy(gun->object());
    }
}

TEST_F(Shooting, AGunsBeamStopsAtTheTargetAndGoesOutWhenItOverheats) {
    defineGun("firerate: 0.2, overheatTime: 1, overheatPause: 5");
    const auto gun = shooter("isOverheatSystemAvaible: true");
    const auto model = spawn(R"({WeaponEffectHandler: {shootingEffect: ./Flame, particleSystem: ./Flame},
                                 children: [{name: Flame, from: Effects/Smoke}]})");
    const auto flame = model->findChild("Flame");
    model->find<WeaponEffectHandler>()->setShootingHandler(gun);
    model->find<WeaponEffectHandler>()->setRange(10);
    gun->setTarget(dummy({0, 0, 5}));
    runUntilShots(1);
    EXPECT_TRUE(flame->isActive());
    // The beam is cut at the target's distance of 5, not at the range of 10.
    EXPECT_EQ(flame->find<Renderer>()->currentOverrides().getFloat("_clippingDistance"), 5);
    runSeconds(1.5f);
    EXPECT_FALSE(flame->isActive());
    // The material is kept up to date while the beam is out, too.
    model->find<WeaponEffectHandler>()->setRange(7);
    runFrames();
    // With the beam out, the full range applies again, although the target still stands at 5.
    EXPECT_EQ(flame->find<Renderer>()->currentOverrides().getFloat("_clippingDistance"), 7);
}

TEST_F(Shooting, TheBeamTurretShowsItsBeamALittleIntoItsTarget) {
    defineGun("firerate: 0.4", WEAPON_TURRET_ENERGY);
    const auto turret = spawn("{from: Prefabs/Combat/EnergyTurret}");
    const auto beam = turret->findChild("**/Beam");
    const auto target = enemy({0, 0, 6});
    turret->find<ShootingHandler>()->setTarget(target);
    runSeconds(1);
    EXPECT_TRUE(beam->isActive());
    EXPECT_NEAR(beam->find<Renderer>()->currentOverrides().getFloat("_clippingDistance"), 6 - 1.1f + 1.25f, 0.1f);
    EXPECT_LT(healthOf(target), 100);

    target->setActive(false);
    runSeconds(0.5f);
    EXPECT_FALSE(beam->isActive());
}

TEST_F(Shooting, ABeamTurretThatIsSwitchedOffPutsOutItsBeamAndFallsSilent) {
    defineGun("firerate: 0.4", WEAPON_TURRET_ENERGY);
    const auto turret = spawn("{from: Prefabs/Combat/EnergyTurret}");
    const auto beam = turret->findChild("**/Beam");
    const auto hum = turret->findChild("Hum")->find<SoundSource>();
    const auto gun = turret->find<ShootingHandler>();
    gun->setTarget(enemy({0, 0, 6}));
    runSeconds(1);
    ASSERT_TRUE(beam->isActive());
    EXPECT_TRUE(hum->isPlaying());

    // As the turret's brain does when the turret dies.
    gun->setEnabled(false);
    // Both checks follow without a frame in between, so switching off the handler has to put out
    // the beam and the sound by itself.
    EXPECT_FALSE(beam->isActiveSelf());
    EXPECT_FALSE(hum->isPlaying());
}

TEST_F(Shooting, AGearTurretTakesItsRemoteFactorInVersusMatchesOnly) {
    applyRemote(R"({"Gear": {"DeathmatchDamageMultiplier": "1.5"}})");
    defineGun("firerate: 1");
    for (const auto& [eventType, modifier] : {std::pair{"HORDE", 2}, {"VERSUS", 3}}) {
        // The event must be in the session before the turret is spawned, because its modifier is
        // read right after that. A versus match gives 2 × 1.5 = 3, the other keeps the turret's
        // own 2.
        hub().sessionData().liveEvent = std::make_shared<LiveEvent>();
        hub().sessionData().liveEvent->eventType = eventType;
        const auto turret = ally(
            {},
            "TurretShootingHandler: {weaponId: WEAPON_TURRET_BASIC, gearRemoteId: Gear, customDamageMultiplier: 2}");
        EXPECT_EQ(turret->find<AttackHandler>()->dmgModifier, modifier);
    }
}

class Tesla : public Shooting {
protected:
    // Replaces the plain bullet that defineGun() has just set. It runs before each test, so a test
    // has only to pass the weapon's id to shooter().
    Tesla() { defineGun("firerate: 0.1, radius: 4", WEAPON_PLAYER_TESLA_GUN).resourcePath = "Prefabs/Fight/TeslaShot"; }

    /// One flight, which is short enough to strike once.
    void zap(Ref<ShootingHandler> gun) {
        gun->forceFire();
        runSeconds(0.5f);
    }
};

TEST_F(Tesla, ForksToTheEnemiesAheadWhichShareItsDamage) {
    const auto gun = shooter("", WEAPON_PLAYER_TESLA_GUN);
    const auto struck = enemy({0, 0, 4}, "scale: 0.6");
    const auto left = enemy({-2, 0, 6});
    const auto right = enemy({2.5f, 0, 6}, "scale: 0.6");
    // At 3.2 units from the struck enemy this one is within the radius of 4, but it lies nearer to
    // the gun and so not ahead. The other two split the damage of 10 into 5 each.
    const auto behind = enemy({3, 0, 3});
    const auto friendly = ally({0, 0, 7});
    zap(gun);
    EXPECT_EQ(healthOf(struck), 90);
    EXPECT_EQ(healthOf(left), 95);
    EXPECT_EQ(healthOf(right), 95);
    EXPECT_EQ(healthOf(behind), 100);
    EXPECT_EQ(healthOf(friendly), 100);
}

TEST_F(Tesla, APooledShotKeepsTheDamageOfItsFirstFlightAndAWallStopsIt) {
    const auto gun = shooter("", WEAPON_PLAYER_TESLA_GUN);
    const auto struck = enemy({0, 0, 4});
    zap(gun);
    gun->SetCustomDamageMultiplier(3);
    zap(gun);
    // Two flights of 10 each, although the multiplier was 3 for the second: the reused shot still
    // deals what it was given on its first.
    EXPECT_EQ(healthOf(struck), 80);

    spawn("{at: [0, 1, 2], BoxCollider: {}}");
    zap(gun);
    EXPECT_EQ(healthOf(struck), 80);
}

TEST_F(Tesla, TwoBeamsAtOnceEachHaveTheirOwnChainBeams) {
    std::vector<Ref<ShootingHandler>> guns;
    std::vector<Ref<SceneObject>> forkedTo;
    // The groups are 20 apart, far beyond the radius of 4, so no beam can fork into the other
    // group. With just one enemy to fork to, the whole 10 goes to it.
    for (const float x : {0.0f, 20.0f}) {
        guns.push_back(shooter("", WEAPON_PLAYER_TESLA_GUN));
        guns.back()->object().setPosition({x, 0, 0});
        enemy({x, 0, 4});
        forkedTo.push_back(enemy({x + 2, 0, 6}));
    }
    // Both guns are told to fire before any time passes, so that the two flights overlap.
    guns[0]->forceFire();
    zap(guns[1]);
    EXPECT_EQ(healthOf(forkedTo[0]), 90);
    EXPECT_EQ(healthOf(forkedTo[1]), 90);
}

TEST_F(Tesla, TheShotsBeamAndItsChainBeamsGlow) {
    WeaponConfig::getSpecs(WEAPON_PLAYER_TESLA_GUN)->resourcePath = "Prefabs/Projectiles/Tesla";
    const auto gun = shooter("", WEAPON_PLAYER_TESLA_GUN);
    enemy({0, 0, 4});
    const auto forkedTo = enemy({2, 0, 6});
    gun->forceFire();
    // Stops as soon as the fork has done damage, while the shot and its chain beam still exist to
    // be examined.
    ASSERT_TRUE(runUntil([&] { return healthOf(forkedTo) < 100; }, 1));

    const auto shot = findAny<TeslaMovementHandler>();
    ASSERT_TRUE(shot);
    const auto beams = findEvery<TeslaBeamHandler>();
    ASSERT_EQ(beams.size(), 2u) << "the shot's beam and one chain beam";
    const auto mainBeam = shot->object().findChild("Beam");
    EXPECT_TRUE(std::ranges::any_of(beams, [&](const auto& beam) { return &beam->object() == mainBeam.get(); }));
    for (const auto& beam : beams) {
        EXPECT_EQ(beam->find<LineRenderer>()->sharedMaterial()->blend, Blend::Additive) << beam->object().name();
    }
}

TEST_F(Tesla, ASteadyFightAllocatesNothing) {
    // Defines the ordinary gun beside the Tesla one. Its small clip and short reload bring several
    // reloads into the measured time.
    defineGun("firerate: 0.2, clipSize: 4, reloadTime: 0.5");
    const std::string_view tough = "HealthHandler: {healthBase: 1000000}, HealthBarAssigner: {}";
    const auto target = enemy({0, 0, 4}, tough);
    enemy({2, 0, 6}, tough);
    shooter("", WEAPON_PLAYER_TESLA_GUN)->setTarget(target);
    shooter("targetingIndicatorPrefab: Effects/Sparkle")->setTarget(target);
    target->find<StatusEffectHandler>()->applyStatusEffect(StatusEffectIds::STATUS_BURNING, 100, 1, hero);
    spawn("AreaDamage: {Duration: 100, Damage: 1}");
    // Gives pools and lists time to grow to their full size before anything is counted.
    runSeconds(10);

    const float before = healthOf(target);
    if (kCountsMallocToo) GTEST_SKIP() << "Routines do not recycle their memory under the address sanitizer";
    EXPECT_EQ(countAllocations([&] { runSeconds(5); }), 0);
    // Shows that the fight really went on while allocations were counted, as an idle scene would
    // pass the check above too.
    EXPECT_LT(healthOf(target), before - 100);
}

}  // namespace
}  // namespace corvane
