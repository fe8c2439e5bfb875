#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/detail/simulation.h"

namespace corvane::physics {

void Simulation::step() {
    ++stepCount;
    refreshAll();
    findPairs();
    findContacts();
    solve();
    moveBodies();
    contacts.reports.deliver();
}

void Simulation::findPairs() {
    for (Fixture* fixture : stirred) {
        fixture->isSettled = true;
        if (!std::exchange(fixture->needsPairs, false)) continue;
        const auto pairWith = [&](Fixture& other) { contacts.pair(*fixture, other); };
        if (fixture->isMobile) stillTree.query(fixture->roomyBox, pairWith);
        mobileTree.query(fixture->roomyBox, pairWith);
    }
}

void Simulation::findContacts() {
    // A body that stopped being simulated since it woke leaves only now, which keeps that path simple.
    for (std::size_t i = awake.size(); i-- > 0;) {
        if (!awake[i].isSimulated()) awake.remove(awake[i]);
    }
    for (Body* body : awake) body->readPose();

    manifolds.clear();
    for (Fixture* fixture : stirred) updatePairsOf(*fixture);
    stirred.clear();

    // The list grows as bodies wake those that they touch or are jointed to.
    for (std::size_t i = 0; i < awake.size(); ++i) {
        Body& body = awake[i];
        if (body.bone) goLimp(body);
        for (Body* jointed : body.jointedBodies) wakeInStep(*jointed);
        for (Fixture* fixture : body.fixtures) updatePairsOf(*fixture);
    }
    contacts.reportRestingOverlaps(stepCount);
}

void Simulation::updatePairsOf(Fixture& fixture) {
    // Backwards, since a pair that has drifted apart leaves the list.
    for (std::size_t i = fixture.pairs.size(); i-- > 0;) {
        Pair& pair = *fixture.pairs[i];
        Fixture& other = pair.other(fixture);
        const bool wasLeaning = pair.isTouching && !pair.isTrigger();
        btPersistentManifold* points = contacts.update(pair, stepCount);
        if (points) manifolds.push_back(points);
        if (!points && !(wasLeaning && !pair.isTouching)) continue;
        for (Body* body : {fixture.body, other.body}) {
            if (!body) continue;
            wakeInStep(*body);
            body->lastContactStep = stepCount;
        }
    }
}

/// The body stays drowsy, so that it goes straight back to sleep unless the step moves it.
void Simulation::wakeInStep(Body& body) {
    if (awake.contains(body) || !body.isSimulated()) return;
    awake.add(body);
    body.readPose();
}

void Simulation::solve() {
    solverBodies.clear();
    joints.clear();
    for (Body* body : awake) {
        body->accelerate(Time::kPhysicsStep);
        if (body->joint) joints.push_back(body->joint.get());
        if (body->lastContactStep == stepCount || !body->jointedBodies.empty()) solverBodies.push_back(&body->rigid);
    }
    if (solverBodies.empty()) return;
    solver.solveGroup(solverBodies.data(), static_cast<int>(solverBodies.size()), manifolds.data(),
                      static_cast<int>(manifolds.size()), joints.data(), static_cast<int>(joints.size()),
                      solverSettings, nullptr, nullptr);
}

void Simulation::moveBodies() {
    // Parents first: moving an object carries its children along, which must then be put where they belong.
    moving.assign(awake.begin(), awake.end());
    std::ranges::sort(moving, {}, [](const Body* body) { return std::pair(body->depth, body->awakeIndex); });

    for (Body* body : moving) body->writePose(travelOf(*body), Time::kPhysicsStep);

    for (Body* body : moving) {
        if (!body->isDrowsy()) continue;
        // Or the move that it has just made would wake it again.
        for (Fixture* fixture : body->fixtures) {
            refresh(*fixture);
            if (!fixture->needsPairs) stirred.remove(*fixture);
        }
        body->fallAsleep();
        awake.remove(*body);
    }
}

/// How far its velocity takes a body in this step. A fast one stops just inside scenery that it would jump over.
btVector3 Simulation::travelOf(const Body& body) const {
    const btVector3 travel = body.rigid.getLinearVelocity() * Time::kPhysicsStep;
    if (travel.length2() <= square(body.thickness)) return travel;

    float length = travel.length();
    const btVector3 direction = travel / length;
    const Solid heart = Solid::sphere(body.rigid.getCenterOfMassPosition(), body.thickness / 2);
    const int layer = body.owner.object().layer();
    stillTree.cast(AabbPath(heart.bounds(), direction), length, [&](const Fixture& fixture) {
        if (fixture.isTrigger() || !contacts.layers.collide(layer, fixture.layer)) return;
        if (const auto hit = sweep(heart, direction, length, fixture.solid)) length = hit->distance;
    });
    return direction * length;
}

}  // namespace corvane::physics
