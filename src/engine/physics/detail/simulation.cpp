/*
 * Keeps track of which fixtures and bodies are switched on, which body carries each fixture, and
 * where each fixture lies in the two trees. Changes only queue a fixture as stale; refresh later
 * reads its collider, finds its body, replaces its leaf if need be and lists it as stirred, which
 * is where the next step looks for pairs and contacts. Changes to a body go through reconfigure
 * and disturb, which wake it if it is simulated. Ragdoll bones gain joints in goLimp and lose them
 * in dropJoints.
 */
#include "engine/physics/detail/simulation.h"

#include "engine/core/time.h"
#include "engine/scene/engine.h"

// Who is in the world and where. The step itself is in simulation_step.cpp.

namespace corvane::physics {
namespace {

/// The room that a mobile fixture gets in the tree: a margin all round, and its next few moves ahead.
constexpr float kRoomToMove = 0.15f;
// A fixture that moved 0.1 since its last refresh gets a box stretched by 0.4 in that direction.
constexpr float kMovesAhead = 4;
/// A longer move is a jump to somewhere else, which says nothing about the next one.
constexpr float kLongestMove = 2;

// The search starts at the object itself and passes over bodies that are switched off, so their
// colliders go to the next body up.
Body* nearestBody(const SceneObject* object) {
    for (; object; object = object->parent().get()) {
        const Ref<RigidBody> component = object->find<RigidBody>();
        if (component && Body::of(*component).isInWorld) return &Body::of(*component);
    }
    return nullptr;
}

}  // namespace

Simulation::Simulation() {
    solverSettings.m_timeStep = Time::kPhysicsStep;
    // Overlaps of any depth are undone quickly and without gaining speed, since walkers are placed inside walls.
    solverSettings.m_splitImpulsePenetrationThreshold = 0;
    solverSettings.m_erp2 = 0.8f;
    // Overlap up to this depth is left alone, which keeps resting contacts from coming apart.
    solverSettings.m_linearSlop = 0.002f;
    // Impacts slower than this do not bounce.
    solverSettings.m_restitutionVelocityThreshold = 1;
    solverSettings.m_leastSquaresResidualThreshold = 1e-7f;

    Engine::onPhase(Phase::Simulation, [] { get().step(); });
}

void Simulation::add(Fixture& fixture) {
    fixture.isInWorld = true;
    fixture.isSettled = false;
    stale.add(fixture);
}

// The leaf must go before `isMobile` is cleared, since that flag tells which tree holds it.
// Leaving the lists comes after setBody, which can move the object by stiffening a bone.
void Simulation::remove(Fixture& fixture) {
    dropPairs(fixture);
    setBody(fixture, nullptr);
    if (fixture.leaf >= 0) treeOf(fixture).remove(std::exchange(fixture.leaf, -1));
    stale.remove(fixture);
    stirred.remove(fixture);
    fixture.isInWorld = fixture.isMobile = false;
    ++fixture.life;
}

// Refreshing one fixture may queue others, so this runs until the list is empty.
void Simulation::refreshAll() {
    while (stale.size() > 0) refresh(stale[stale.size() - 1]);
}

void Simulation::refresh(Fixture& fixture) {
    if (!stale.contains(fixture)) return;
    // Off the list before the collider is read, so that a change during the refresh can queue it
    // again.
    stale.remove(fixture);

    const SceneObject& object = fixture.owner.object();
    // A body on the fixture's own object is the nearest there can be. Any other may have been
    // overtaken by a change among the parents.
    if (!fixture.body || &fixture.body->owner.object() != &object) setBody(fixture, nearestBody(&object));

    const Solid before = fixture.solid;
    const int layerBefore = fixture.layer;
    const bool reshaped = fixture.readCollider();
    if (reshaped && fixture.body) fixture.body->massIsStale = true;
    if (reshaped) {
        for (Pair* pair : fixture.pairs) contacts.dropPoints(*pair);
    }

    const bool hasMoved = fixture.isSettled && (reshaped || !fixture.solid.liesAs(before));
    // Once mobile, a fixture stays so until it is removed, even if it loses its body.
    const bool isMobile = fixture.isMobile || fixture.body || hasMoved;
    // The reach is included so that fixtures about to touch are already paired. An unturned mobile
    // fixture can drift about 0.13 (0.15 less 0.02) before it needs a new leaf.
    const bool fitsItsLeaf = fixture.leaf >= 0 && fixture.roomyBox.contains(fixture.box.grown(kContactReach));
    if (!fitsItsLeaf || isMobile != fixture.isMobile) {
        const btVector3 move = fixture.solid.pose.getOrigin() - before.pose.getOrigin();
        placeInTree(fixture, isMobile, hasMoved ? move : btVector3(0, 0, 0));
    }

    if (!hasMoved && !fixture.needsPairs && fixture.layer == layerBefore) return;
    stirred.add(fixture);
    // A body that is awake moves its own fixtures, and disturbing it for that would reset its
    // quiet time every step.
    if (fixture.body && !awake.contains(*fixture.body)) disturb(*fixture.body);
}

void Simulation::placeInTree(Fixture& fixture, bool isMobile, const btVector3& lastMove) {
    // treeOf goes by `isMobile`, so the old leaf is taken out before the flag changes and the new
    // one goes in after.
    if (fixture.leaf >= 0) treeOf(fixture).remove(fixture.leaf);
    fixture.isMobile = isMobile;
    fixture.roomyBox = fixture.box.grown(isMobile ? kRoomToMove : kContactReach);
    if (lastMove.length2() < square(kLongestMove)) {
        fixture.roomyBox = fixture.roomyBox.joined(fixture.roomyBox.shifted(lastMove * kMovesAhead));
    }
    fixture.leaf = treeOf(fixture).insert(fixture, fixture.roomyBox);
    fixture.needsPairs = true;
}

void Simulation::setBody(Fixture& fixture, Body* body) {
    if (body == fixture.body) return;
    dropPairs(fixture);
    fixture.needsPairs = true;
    if (Body* old = std::exchange(fixture.body, body)) {
        std::erase(old->fixtures, &fixture);
        // A bone that has lost its last collider goes back to the pose it had before it went limp.
        if (old->bone && old->fixtures.empty()) stiffen(*old);
        reconfigure(*old);
    }
    if (body) {
        body->fixtures.push_back(&fixture);
        reconfigure(*body);
    }
}

void Simulation::dropPairs(Fixture& fixture) {
    while (!fixture.pairs.empty()) {
        Pair& pair = *fixture.pairs.back();
        Body* leaning = pair.other(fixture).body;
        // Whatever leaned on this fixture must wake, or it would hang in the air. This has to be
        // read before the pair is given up.
        if (leaning && pair.isTouching && !pair.isTrigger()) disturb(*leaning);
        contacts.unpair(pair);
    }
}

void Simulation::markCollidersStale(const SceneObject& root) {
    for (Component* component : root.componentsInPlace()) {
        const Ref<Collider> collider = detail::castComponent<Collider>(*component);
        Fixture* fixture = collider ? Fixture::of(*collider) : nullptr;
        if (fixture && fixture->isInWorld) stale.add(*fixture);
    }
    // Colliders further down may belong to a body above them, so the whole subtree is looked at
    // again.
    for (const SceneObject* child : root.childrenInPlace()) markCollidersStale(*child);
}

void Simulation::add(Body& body) {
    body.isInWorld = true;
    markCollidersStale(body.owner.object());
    reconfigure(body);
}

void Simulation::remove(Body& body) {
    // Cleared first, so that the fixtures queued below do not find this body again when they are
    // refreshed.
    body.isInWorld = false;
    while (!body.fixtures.empty()) {
        Fixture& fixture = *body.fixtures.back();
        setBody(fixture, nullptr);
        stale.add(fixture);
    }
    // Only after the loop, since each setBody disturbs the body and may wake it.
    awake.remove(body);
    body.force.setZero();
}

void Simulation::reconfigure(Body& body) {
    body.massIsStale = true;
    for (Fixture* fixture : body.fixtures) {
        for (Pair* pair : fixture->pairs) contacts.dropPoints(*pair);
    }
    if (body.bone && !body.isSimulated()) dropJoints(body);
    disturb(body);
}

void Simulation::disturb(Body& body) {
    body.quietTime = 0;
    if (body.isSimulated()) awake.add(body);
}

void Simulation::setLayersCollide(int first, int second, bool collide) {
    if (contacts.layers.collide(first, second) == collide) return;
    contacts.layers.set(first, second, collide);
    // Still fixtures never meet each other, so each pair that the change affects has a member in
    // the mobile tree.
    mobileTree.query(Aabb{}.grown(kInfinity), [this](Fixture& fixture) {
        stirred.add(fixture);
        if (fixture.body) disturb(*fixture.body);
    });
}

void Simulation::goLimp(Body& bone) {
    const SceneObject& object = bone.owner.object();
    // Called for awake bones in each step, so only the first call may store the pose; later ones
    // would store a limp one.
    if (!bone.bone->livingPose) bone.bone->livingPose = {object.localPosition(), object.localRotation()};
    if (bone.joint) return;

    Body* parent = nearestBody(object.parent().get());
    if (!parent || !parent->sharesRagdollWith(bone) || !parent->isSimulated()) return;
    bone.joint = makeJoint(bone, *parent);
    // Each lists the other, so that either one wakes its neighbour and dropJoints can find both
    // ends.
    bone.jointedBodies.push_back(parent);
    parent->jointedBodies.push_back(&bone);
}

void Simulation::stiffen(Body& bone) {
    const auto pose = std::exchange(bone.bone->livingPose, std::nullopt);
    if (!pose) return;
    bone.halt();
    bone.owner.object().setLocalPosition(pose->first);
    bone.owner.object().setLocalRotation(pose->second);
}

void Simulation::dropJoints(Body& bone) {
    for (Body* other : bone.jointedBodies) {
        std::erase(other->jointedBodies, &bone);
        // A neighbour's joint goes only if it hangs from this bone; its joint to some third body
        // stays.
        if (other->joint && &other->joint->getRigidBodyA() == &bone.rigid) other->joint.reset();
    }
    bone.jointedBodies.clear();
    bone.joint.reset();
}

}  // namespace corvane::physics
