/*
 * Checks how a unit's health part reacts to hits, heals, deaths and resets, and how three hazards
 * of the level act on it. A test spawns units with fields overridden from text, sends damage
 * through `hit` or `getHit`, and reads the outcome from the health part, the renderer, the pools,
 * the sounds or the trophies. Some effects show only after an update, so where `runFrames` and
 * `runSeconds` stand between the hits is part of what is tested. A plain unit starts with 100
 * health, and most expected numbers build on that.
 */
#include "combat/status/status_effect_handler.h"
#include "enemies/boss/boss_enemy_handler.h"
#include "engine/audio/sound_source.h"
#include "engine/render/renderer.h"
#include "live_events/live_event.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "shell/audio/sound_config.h"
#include "state/session_data.h"
#include "support/fight_test.h"

namespace corvane {
namespace {

using Health = FightTest;

Color flashOf(Ref<SceneObject> unit) { return unit->find<Renderer>()->currentOverrides().getColor("_HitColor"); }

TEST_F(Health, StaysBetweenItsFloorAndItsMaximum) {
    const auto victim = enemy();
    // The heal would lift 90 to 110 and is cut at 100.
    hit(victim, 10);
    hit(victim, -20);
    EXPECT_EQ(healthOf(victim), 100);

    // With a floor of 1 even 5000 damage leaves 1, and a unit held there does not count as dead.
    health(victim).setMinHealth(1);
    hit(victim, 5000);
    EXPECT_EQ(healthOf(victim), 1);
    EXPECT_FALSE(health(victim).isDead());
}

TEST_F(Health, TheStunFactorScalesHitsAndHealsUntilTheNextReset) {
    const auto victim = enemy();
    // The factor doubles all three: the grenade takes 40, the hit 20, and the heal gives back 20,
    // so 100 ends at 60. A heal is not taken off the total damage, which stays at 40 + 20, and
    // only the grenade's 40 counts as gear.
    health(victim).StunModeHitDamageMultiplier() = 2;
    health(victim).getHit({}, 20, DamageType::TYPE_DEFAULT, hero, true, "GRENADE");
    hit(victim, 10);
    hit(victim, -10);
    EXPECT_EQ(healthOf(victim), 60);
    EXPECT_EQ(health(victim).getTotalDamage(), 60);
    EXPECT_EQ(health(victim).getTotalDamageFromGear(), 40);

    health(victim).reset();
    hit(victim, 10);
    EXPECT_EQ(healthOf(victim), 90);
    EXPECT_EQ(health(victim).getTotalDamage(), 10);
}

TEST_F(Health, InvulnerabilityBlocksDamageFromTheNextUpdateUntilItsLastSourceEnds) {
    const auto victim = enemy();
    Ref<SceneObject> noticed;
    health(victim).attackedCallback = {victim, [&](Ref<SceneObject> attacker) { noticed = attacker; }};
    // Both sources are set in the same frame as the hit, which therefore still lands. After two
    // seconds the timed source has run out, but the other one alone keeps the unit invulnerable.
    health(victim).SetGodMode(true, "timed", 1);
    health(victim).SetGodMode(true, "lasting");
    hit(victim, 30);
    EXPECT_EQ(healthOf(victim), 70);

    runSeconds(2);
    // The heal passes (70 to 75) while the hit is blocked. The blocked hit still reports its
    // attacker and marks the damage as the player's.
    hit(victim, -5);
    hit(victim, 30, hero);
    EXPECT_EQ(healthOf(victim), 75);
    EXPECT_EQ(noticed, hero);
    EXPECT_TRUE(health(victim).isLastDamageFromPlayer);

    health(victim).SetGodMode(false, "lasting");
    // The block is lifted in an update, just as it was put up in one, so a frame must pass before
    // 75 can drop to 45.
    runFrames();
    hit(victim, 30);
    EXPECT_EQ(healthOf(victim), 45);
}

TEST_F(Health, DeathCallbacksRunOnceEvenWhenTheyChangeTheListOrKillAgain) {
    const auto victim = enemy();
    std::string calls;
    Callback<> first;
    // The lambda holds `first` by reference, so it can name itself for removal once the assignment
    // is done.
    first = {victim, [&] {
                 calls += 'a';
                 health(victim).removeOnDeathCallback(first);
                 health(victim).addOnDeathCallback({victim, [&] { calls += 'c'; }});
             }};
    health(victim).addOnDeathCallback(first);
    // Added twice, it still gives a single 'a'. The 'c' that is added while the callbacks run is
    // called in the same death, and the kill inside 'b' does not start them over.
    health(victim).addOnDeathCallback(first);
    health(victim).addOnDeathCallback({victim, [&] {
                                           calls += 'b';
                                           health(victim).kill();
                                       }});
    hit(victim, 100);
    EXPECT_EQ(calls, "abc");

    // The callbacks belong to one life: a second death after the reset calls none of them.
    health(victim).reset();
    hit(victim, 100);
    EXPECT_EQ(calls, "abc");
}

TEST_F(Health, AGenericDeathLeavesItsEffectAndReturnsTheUnitToItsPool) {
    PoolSpecs& row = *PoolConfig::getSpecs(PoolIds::POOLED_ELECTRICITY_EFFECT);
    // The pool must hold an effect before the unit dies, or there would be none to find below.
    row.poolSize = 1;
    PoolConfig::AddNewElementsToPool(row);
    const auto victim =
        enemy({3, 2, 4}, "HealthHandler: {useGenericDeath: true, deathEffect: POOLED_ELECTRICITY_EFFECT}");
    health(victim).getHit({}, 150, DamageType::TYPE_DEFAULT, hero, true, "GRENADE");
    // A heal after death neither revives the unit nor replaces the grenade as the last attack
    // source.
    hit(victim, -50);

    EXPECT_FALSE(victim->isActive());
    EXPECT_EQ(healthOf(victim), 0);
    EXPECT_EQ(health(victim).getLastAttackSource(), "GRENADE");
    // The effect takes x and z from the unit but lies at a height of 0.1, not at the unit's 2.
    EXPECT_EQ(SceneObject::findByName("Electricity(Clone)")->position(), Vec3(3, 0.1f, 4));
}

TEST_F(Health, APooledDeathEffectTakesTheScaleOfEachUnitThatUsesIt) {
    PoolSpecs& row = *PoolConfig::getSpecs(PoolIds::POOLED_ROBOT_EXPLOSION);
    row.poolSize = 1;
    PoolConfig::AddNewElementsToPool(row);
    // With a single element in the pool, the three deaths share this object. Its scale is noted
    // before the first use, because each death must scale from that and not from what the last one
    // left: multiplying on would give 2, 2 and 3 instead of 2, 1 and 1.5.
    const auto effect = PoolConfig::getFromPool(PoolIds::POOLED_ROBOT_EXPLOSION, false);
    const Vec3 created = effect->localScale();
    // A boss, a small robot and a big one blow up in turn, all with the same burst.
    for (const float scale : {2.0f, 1.0f, 1.5f}) {
        const auto victim = enemy({}, fmt::format("HealthHandler: {{useGenericDeath: true, "
                                                  "deathEffect: POOLED_ROBOT_EXPLOSION, deathEffectScale: {}}}",
                                                  scale));
        hit(victim, 100);
        ASSERT_TRUE(effect->isActive()) << scale;
        EXPECT_EQ(effect->localScale(), created * scale) << scale;
        // Left on, the effect would pass the next round's `isActive` check without having been
        // used again.
        effect->setActive(false);
    }
}

TEST_F(Health, TheMaximumFollowsTheMatchAndTheCustomFactor) {
    hub().sessionData().liveEvent = std::make_shared<LiveEvent>();
    hub().sessionData().liveEvent->difficultyHealthMultiplier = 2.5f;
    hub().multiplayerEnemyHealthScale = 3;
    const auto maximum = [&](std::string_view fields) {
        return health(enemy({}, fmt::format("HealthHandler: {{healthBase: 5, {}}}", fields))).getMaxHealth();
    };
    // 5 * 2.5 is 12.5, cut down to 12. The multiplayer scale of 3 is already set but has no effect
    // until a second participant joins in the next line, after which 5 becomes 15.
    EXPECT_EQ(maximum("healthScalesWithDifficulty: true"), 12);
    hub().addSessionGhost("Bot", 1, EPlayerClassType::PLAYER_CLASS_STANDARD);
    EXPECT_EQ(maximum(""), 15);
    EXPECT_EQ(maximum("healthScalesInMultiplayer: false"), 5);

    // A change of the factor keeps the share of health: 50 of 100 becomes 100 of 200.
    hit(hero, 50);
    health(hero).healthScalesInMultiplayer = false;
    health(hero).SetCustomHealthMultiplier(2);
    EXPECT_EQ(healthOf(hero), 100);
    // The new maximum is below the current health, so the hero is full at 25 and stays full when
    // it grows: 25 * 1.5 is 37.5, cut down to 37.
    health(hero).setMaxHealth(25);
    health(hero).increaseMaxHealth(1.5f);
    EXPECT_EQ(healthOf(hero), 37);

    // A maximum of 0 has no share of health to keep: the unit comes to full health.
    const auto faint = enemy({}, "HealthHandler: {healthBase: 0.3, healthScalesInMultiplayer: false}");
    // 0.3 alone is cut down to a maximum of 0. The factor works on the uncut base, so 0.3 * 10
    // gives 3.
    health(faint).SetCustomHealthMultiplier(10);
    EXPECT_EQ(health(faint).getMaxHealth(), 3);
    EXPECT_EQ(healthOf(faint), 3);
}

TEST_F(Health, AHitFlashesAtMostFourTimesASecondAndPoisonNever) {
    // The hit colour has no green, so green falls below 1 as soon as a flash shows.
    const auto victim = enemy({}, "HealthHandler: {hitColor: [1, 0, 0, 1]}");
    hit(victim, 1, {}, DamageType::TYPE_POISON);
    runFrames();
    EXPECT_EQ(flashOf(victim).g, 1);

    hit(victim, 1);
    runFrames(3);
    // This hit comes only three frames after the last, too soon for a new flash, so the value
    // below belongs to the first flash, six frames on.
    hit(victim, 1);
    runFrames(3);
    EXPECT_NEAR(flashOf(victim).g, 0.4f, 0.001f);
}

TEST_F(Health, TheHitBoneSwingsBackAlsoWhenNoClipPosesIt) {
    const auto victim =
        enemy({}, "HealthHandler: {hitAnimationBone: ./Head, hitRotationAmount: 30, hitRotationAxis: [1, 0, 0]}");
    hit(victim, 1);
    runFrames(2);
    // Two frames after the hit the bone is turned by 25/36 of the full 30 degrees, about 20.8.
    EXPECT_NEAR(victim->findChild("Head")->localEulerAngles().x, 30 * 25 / 36.0f, 0.01f);
    runSeconds(3);
    // No clip rewrites the bone's rotation here, so a turn added anew each frame would pile up.
    // The bone has to come back to its own pose exactly.
    EXPECT_EQ(victim->findChild("Head")->forward(), Vec3::forward());
}

TEST_F(Health, AChargeStunsEvenWithoutDamage) {
    const auto victim = enemy();
    hit(victim, 0, {}, DamageType::TYPE_CHARGE);
    // The stun lasts about a second: it is still on at 0.9 and gone at 1.1.
    runSeconds(0.9f);
    EXPECT_TRUE(victim->find<StatusEffectHandler>()->isEffectActive(StatusEffectIds::STATUS_STUNNED));
    runSeconds(0.2f);
    EXPECT_FALSE(victim->find<StatusEffectHandler>()->hasActiveEffect());
}

TEST_F(Health, ALoopedNearDeathSoundPlaysFromItsShareUntilDeathButNeverStartsOnACorpse) {
    // The sources belong to the sound and not to a unit, so the count covers every unit. It has to
    // be back at 0 before the second unit is tried.
    const auto loopsPlaying = [] {
        return std::ranges::count_if(
            SoundConfig::getSpecs(SoundIds::SOUND_EXP_LOOP)->sources,
            [](const Ref<SoundSource>& source) { return source->loop && source->isPlaying(); });
    };
    const auto unit = [&] {
        return enemy({},
                     "HealthHandler: {NearDeathPercentSoundTrigger: 0.3, NearDeathSound: SOUND_EXP_LOOP, "
                     "NearDeathPercentSoundLooped: true}");
    };
    const auto wounded = unit();
    // 30 of 100 is exactly the share of 0.3, and that already starts the loop.
    hit(wounded, 70);
    runFrames();
    EXPECT_EQ(loopsPlaying(), 1);
    hit(wounded, 30);
    runFrames();
    EXPECT_EQ(loopsPlaying(), 0);

    // Killed at one blow, the body stays, and nothing would stop a loop that began on it.
    hit(unit(), 100);
    runSeconds(1);
    EXPECT_EQ(loopsPlaying(), 0);
}

TEST_F(Health, OnlyTheHerosKillsCountButABossCountsWhoeverKillsIt) {
    const CorvaneTrophies& trophies = *hub().getTrophies();
    const auto progress = [](const TrophyList& list) {
        int total = 0;
        for (const auto& trophy : list) total += TrophiesManager::GetPlayerTrophyProgress(trophy);
        return total;
    };
    trophies.KillBossWithoutShooting->AmountOfTrophiesToUnlock = 0;
    const auto bot = ally();
    // Neither a bot's kill of an enemy nor the hero's kill of an ally moves the count.
    hit(enemy(), 100, bot);
    hit(ally(), 100, hero);
    EXPECT_EQ(progress(trophies.KillEnemiesTrophies), 0);
    hit(enemy(), 100, hero);
    EXPECT_GT(progress(trophies.KillEnemiesTrophies), 0);
    EXPECT_EQ(progress(trophies.KillBossesTrophies), 0);

    const auto boss = enemy();
    boss->add<BossEnemyHandler>();
    // The damage is far above a plain unit's 100, so the kill does not hang on the boss's own
    // maximum.
    hit(boss, 1e6f, bot);
    EXPECT_GT(progress(trophies.KillBossesTrophies), 0);
    EXPECT_GT(TrophiesManager::GetPlayerTrophyProgress(trophies.KillBossWithoutShooting), 0);
}

using Hazards = FightTest;

TEST_F(Hazards, AZoneHurtsTheFriendsThatReachIntoItTwiceASecond) {
    const auto atTheEdge = ally({5.4f, 0, 0});
    const auto outside = ally({0, 0, 5.6f});
    const auto foe = enemy({1, 0, 0});
    // At two hits a second, 0.9 seconds leave room for one, at the half second, so 100 drops to
    // 90. The zone's reach ends between 5.4 and 5.6, and the enemy well inside it is spared for
    // its side.
    spawn("{from: Prefabs/Combat/PoisonZone, AreaDamage: {Duration: 0.9, Damage: 10}}");
    runSeconds(2);
    EXPECT_EQ(healthOf(atTheEdge), 90);
    EXPECT_EQ(healthOf(outside), 100);
    EXPECT_EQ(healthOf(foe), 100);
}

TEST_F(Hazards, LaserHeatBurnsOnlyWhatIsTaggedPlayer) {
    const auto player = ally({}, "tag: Player");
    const auto robot = ally();
    spawn("{from: Prefabs/Combat/LaserHeat, LaserHeatDamage: {DamagePerSecond: 10}}");
    runSeconds(2);
    // Both units are allies, so the tag alone decides. The tolerance is a little over one frame's
    // damage, 10 / 30.
    EXPECT_NEAR(100 - healthOf(player), 20 * hub().getDamageDifficultyMultiplier(), 0.4f);
    EXPECT_EQ(healthOf(robot), 100);
}

TEST_F(Hazards, AShieldIsNoticedByWhatWalksIntoItAndDoesNoHarm) {
    const auto shield = spawn("from: Prefabs/Combat/ShieldBubble");
    const auto foe = enemy({9, 0, 0});
    // The enemy starts outside and is moved in, so that the contact begins while the shield is
    // already there.
    foe->setPosition({2, 0, 0});
    runFrames(2);
    EXPECT_EQ(health(foe).getLastAttacker(), shield);
    EXPECT_EQ(healthOf(foe), 100);
}

}  // namespace
}  // namespace corvane
