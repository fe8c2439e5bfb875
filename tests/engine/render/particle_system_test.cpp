/*
 * Spawns effects from short YAML texts, lets game time pass and checks how many particles live,
 * where they are and how they move. spawnEffect() wraps the emitters' keys in an object and hands
 * back a particle system found on it. The tests then steer that system through its object, its
 * switches or direct calls to emit() and simulate(). Lifetimes are chosen so that particles
 * clearly outlast, or clearly do not outlast, the time that is run.
 */
#include "engine/render/particles/particle_system.h"

#include "support/engine_test.h"

namespace corvane {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    Ref<ParticleSystem> spawnEffect(const std::string& emitters) {
        return spawn("{name: Effect, effect: {" + emitters + "}}")->find<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EmitsItsBurstAndRateForItsDuration) {
    const auto system = spawnEffect("A: {burst: 3, rate: 10.5, duration: 1, delay: 0.5, lifetime: 9}");
    runSeconds(0.4f);
    EXPECT_EQ(system->particleCount(), 0);
    runSeconds(3);
    // The burst of 3 and the 10 whole particles out of 10.5 make 13; the half one is never born.
    // The lifetime of 9 keeps them all countable.
    EXPECT_EQ(system->particleCount(), 13);
}

TEST_F(ParticleSystemTest, EmissionSwitchAndStopLetParticlesLiveOut) {
    const auto system = spawnEffect("A: {loop: true, burst: 1, duration: 0.5, lifetime: 5, emission: false}");
    runSeconds(0.2f);
    // The switch holds back the effect's own emission only, so these 2 appear. Once it is on, the
    // loop comes round at 0.5 and 1 second and adds a burst of 1 each time, which makes 4.
    system->emit(2);
    system->emission = true;
    runSeconds(1);
    EXPECT_EQ(system->particleCount(), 4);
    system->stop();
    runSeconds(1);
    EXPECT_EQ(system->particleCount(), 4);
    runSeconds(5);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, APooledEffectWaitsForItsChildrenAndPlaysAgainWhereItIsPut) {
    const auto system = spawnEffect("whenDone: deactivate, burst: 1, A: {lifetime: 0.1}, B: {lifetime: 1}");
    SceneObject& effect = system->object();
    runSeconds(0.9f);
    EXPECT_TRUE(effect.isActive());
    runSeconds(0.3f);
    EXPECT_FALSE(effect.isActive());

    effect.setActive(true);
    // Moved after it was switched on but before the next frame: the new burst must use this place,
    // not the one where the object was activated.
    effect.setPosition({5, 0, 0});
    runFrames();
    const auto particles = effect.findChild("B")->find<ParticleSystem>()->particles();
    ASSERT_EQ(particles.size(), 1u);
    EXPECT_EQ(particles[0].position, (Vec3{5, 0, 0}));
}

TEST_F(ParticleSystemTest, AConeFollowsItsDirectionAndTheObjectsTurnAndScale) {
    const auto system = spawnEffect("A: {shape: cone, angle: 30, speed: 3, size: 1, maxParticles: 50}");
    system->object().setEulerAngles({0, 90, 0});
    system->object().setLocalScale({2, 2, 2});
    // The object's forward is the world's right; a new direction takes effect at the next emission.
    for (const auto& [direction, inWorld] : {std::pair{Vec3::forward(), Vec3::right()}, {Vec3::up(), Vec3::up()}}) {
        system->clear();
        system->direction = direction;
        // Asks for more than maxParticles to show the cap of 50. The object's scale of 2 doubles
        // speed and size, hence 6 and 2 below.
        system->emit(80);
        ASSERT_EQ(system->particleCount(), 50);
        for (const Particle& particle : system->particles()) {
            EXPECT_LE(angle(particle.velocity, inWorld), 30.01f);
            EXPECT_NEAR(particle.velocity.length(), 6, 1e-3f);
            EXPECT_NEAR(particle.size, 2, 1e-3f);
        }
    }
}

TEST_F(ParticleSystemTest, ASeedRepeatsAndTheGamesLuckIsUntouched) {
    // A copy that stays where the shared generator is now. If the effect drew a single number from
    // the shared one, the last comparison would differ.
    RandomGenerator untouched = Random::generator();
    const auto system = spawnEffect("A: {burst: 1, speed: [1, 9], playOnEnable: false}");
    const auto flight = [&](std::uint32_t seed) {
        system->clear();
        system->setSeed(seed);
        system->play();
        system->simulate(0.5f);
        return system->particles()[0].position;
    };
    EXPECT_EQ(flight(7), flight(7));
    EXPECT_NE(flight(7), flight(8));
    EXPECT_EQ(Random::generator().next(), untouched.next());
}

TEST_F(ParticleSystemTest, ATrailIsSpreadAlongTheWayAndDeathsFeedTheSubEmitter) {
    const auto system = spawnEffect(
        "A: {loop: true, perUnit: 1, lifetime: 0.2, subEmitter: ./B}, B: {burst: 2, lifetime: 9, playOnEnable: false}");
    runFrames();
    // One particle per unit of the way leaves four, at x 1 to 4. Each dies after 0.2 seconds and
    // makes B emit its burst of 2 on that spot; B does not play by itself, so nothing else adds to
    // it.
    system->object().setPosition({4, 0, 0});
    runSeconds(1);
    std::vector<float> places;
    for (const Particle& particle : system->subEmitter->particles()) places.push_back(particle.position.x);
    EXPECT_THAT(places, testing::ElementsAre(4, 4, 3, 3, 2, 2, 1, 1));
}

}  // namespace
}  // namespace corvane
