/*
 * Compares raycasts through the engine with the same casts on bare Bullet, and times physics steps
 * with moving and with resting bodies. All of it takes place on a grid of a thousand cubes from
 * cubePlaces, with randomRay choosing starts and headings. castRays is shared by the two ray
 * benchmarks and takes the cast as a function. runSteps is shared by the other three, which differ
 * only in their numbers of walkers, shots and pickups.
 */
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <deque>
#include <vector>

#include "bench_engine.h"
#include "engine/core/random.h"
#include "engine/physics/detail/convert.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace corvane {
namespace {

constexpr int kColumns = 40;
constexpr int kRows = 25;
constexpr float kPitch = 4;
constexpr float kRayLength = 20;
// 160 by 100 units. The last cubes stand one pitch short of that, at x = 156 and z = 96.
constexpr Vec3 kFieldSize{kColumns * kPitch, 0, kRows* kPitch};

std::vector<Vec3> cubePlaces() {
    std::vector<Vec3> places;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) places.push_back({column * kPitch, 0.5f, row * kPitch});
    }
    return places;
}

/// A level ray from between two rows of cubes.
Ray randomRay(RandomGenerator& random) {
    // The half added to the row puts the start midway between two rows: row 3 gives z = 14,
    // between the cubes at 12 and 16.
    return {{random.range(0.0f, kFieldSize.x), 0.5f, (random.range(0, kRows - 1) + 0.5f) * kPitch},
            Vec3::fromXZ(random.onUnitCircle())};
}

template <class Shape>
Ref<Shape> addCollider(Vec3 position) {
    const Ref<SceneObject> object = SceneObject::create("Thing");
    object->setPosition(position);
    return object->add<Shape>();
}

template <class Cast>
void castRays(benchmark::State& state, Cast hits) {
    // A generator of its own with a fixed seed gives both ray benchmarks the same rays, so their
    // times and hit counts can be set side by side.
    RandomGenerator random(1);
    std::vector<Ray> rays(10'000);
    for (Ray& ray : rays) ray = randomRay(random);
    for (auto _ : state) state.counters["hits"] = static_cast<double>(std::ranges::count_if(rays, hits));
}

void rays(benchmark::State& state) {
    const Engine engine(benchOptions());
    for (const Vec3 place : cubePlaces()) addCollider<BoxCollider>(place);
    castRays(state, [](const Ray& ray) { return Physics::raycast(ray, kRayLength).has_value(); });
}

void raysBaseline(benchmark::State& state) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    // Bullet takes half the extents, so this is a cube one unit wide.
    btBoxShape shape({0.5f, 0.5f, 0.5f});
    // The world keeps pointers to the cubes. A deque leaves its elements in place as it grows at
    // the end, where a vector would move them.
    std::deque<btCollisionObject> cubes;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    for (const Vec3 place : cubePlaces()) {
        btCollisionObject& cube = cubes.emplace_back();
        cube.setCollisionShape(&shape);
        cube.getWorldTransform().setOrigin(physics::toBullet(place));
        world.addCollisionObject(&cube);
    }
    // Rebuilds the broadphase's trees once all the cubes are in, before any ray is timed.
    broadphase.optimize();
    castRays(state, [&](const Ray& ray) {
        const btVector3 from = physics::toBullet(ray.origin);
        const btVector3 to = physics::toBullet(ray.at(kRayLength));
        btCollisionWorld::ClosestRayResultCallback result(from, to);
        world.rayTest(from, to, result);
        return result.hasHit();
    });
}

/// Keeps to a heading, and turns round at the edge of the field.
struct Mover : Component {
    void onPhysicsStep() override {
        const Vec3 position = object().position();
        for (const int axis : {0, 2}) {
            // Sets the sign instead of flipping it. A mover still outside on the next step keeps
            // its inward heading, where a flip would send it out again.
            if (position[axis] < 0) velocity[axis] = std::abs(velocity[axis]);
            if (position[axis] > kFieldSize[axis]) velocity[axis] = -std::abs(velocity[axis]);
        }
        // A kinematic body is carried along by moving its object. Others get their velocity afresh
        // at each step, which restores what a collision took from it.
        if (body->isKinematic()) {
            object().moveBy(velocity * Time::delta());
        } else {
            body->setVelocity(velocity);
        }
    }
    void onTriggerEnter(Collider&) override { ++contacts; }
    void onCollisionEnter(const Collision&) override { ++contacts; }

    Ref<RigidBody> body;
    Vec3 velocity;
    int contacts = 0;
};

// Half a turn a second, or 3 degrees in a frame of 1/60 s.
struct Spinner : Component {
    void onUpdate() override { object().turnAbout(Vec3::up(), 180 * Time::delta()); }
};

void addMover(Collider& collider, Vec3 velocity) {
    const Ref<Mover> mover = collider.object().add<Mover>();
    mover->velocity = velocity;
    mover->body = collider.object().add<RigidBody>();
    // Shots are triggers and become kinematic, while walkers stay dynamic. The trigger flag must
    // therefore be set before addMover is called.
    mover->body->setKinematic(collider.isTrigger());
    mover->body->setFrozenPosition(Axes::y);
    mover->body->setFrozenRotation(Axes::xyz);
}

/// Times one step at a time among the cubes, on a floor of 500 tiles.
void runSteps(benchmark::State& state, int walkers, int shots, int pickups) {
    Engine engine(benchOptions());
    for (const Vec3 place : cubePlaces()) {
        addCollider<BoxCollider>(place);
        // Only every second column lays a tile: 20 columns of 25 rows make the 500. Each is 8 by 4
        // units and centred at y = -0.5, so that its top lies at 0, level with the undersides of
        // the cubes.
        if (std::fmod(place.x, 2 * kPitch) != 0) continue;
        addCollider<BoxCollider>(place + Vec3{kPitch / 2, -1, 0})->setSize({2 * kPitch, 1, kPitch});
    }
    for (int i = 0; i < walkers; ++i) {
        const Ray ray = randomRay(Random::generator());
        addMover(*addCollider<BoxCollider>(ray.origin), ray.direction * 4);
    }
    for (int i = 0; i < shots; ++i) {
        const Ray ray = randomRay(Random::generator());
        const Ref<SphereCollider> shot = addCollider<SphereCollider>(ray.origin.withY(0.8f));
        shot->setTrigger(true);
        shot->setRadius(0.2f);
        addMover(*shot, ray.direction * 20);
    }
    for (int i = 0; i < pickups; ++i) {
        const auto pickup = addCollider<CapsuleCollider>(randomRay(Random::generator()).origin.withY(2));
        pickup->object().setLayer(Layers::indexOf("Pickup"));
        pickup->object().add<RigidBody>()->setFrozenRotation(Axes::xyz);
        // Pickups turn only when there are walkers. In asleep nothing disturbs them, so they can
        // come to rest.
        if (walkers > 0) pickup->object().add<Spinner>();
    }

    // Three seconds of simulated time, in which the pickups drop from y = 2 to the floor before
    // the timing starts.
    constexpr int kStepsToSettle = 180;
    for (int i = 0; i < kStepsToSettle; ++i) engine.frame(1.0 / 60);
    for (auto _ : state) engine.frame(1.0 / 60);
}

void movers(benchmark::State& state) { runSteps(state, 250, 250, 0); }
void fight(benchmark::State& state) { runSteps(state, 60, 200, 100); }
void asleep(benchmark::State& state) { runSteps(state, 0, 0, 500); }

BENCHMARK(rays)->Name("physics/rays_10k")->Unit(benchmark::kMillisecond);
BENCHMARK(raysBaseline)->Name("physics/rays_10k_baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(movers)->Name("physics/movers_500")->Unit(benchmark::kMillisecond);
BENCHMARK(fight)->Name("physics/fight")->Unit(benchmark::kMillisecond);
BENCHMARK(asleep)->Name("physics/asleep_500")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvane
