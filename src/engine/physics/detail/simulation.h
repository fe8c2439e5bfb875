#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <cstdint>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/physics/detail/bounds_tree.h"
#include "engine/physics/detail/contacts.h"

namespace corvane::physics {

/// Everything that is switched on. A step visits only what moved since the last one and the bodies that are awake; the
/// library supplies contact points, joints and the solver.
class Simulation {
public:
    Simulation();
    static Simulation& get() { return runState<Simulation>(); }

    void add(Fixture& fixture);
    void remove(Fixture& fixture);
    /// Its collider moved or changed. Nothing is worked out until someone needs to know.
    void markStale(Fixture& fixture) { stale.add(fixture); }
    void refresh(Fixture& fixture);
    void refreshAll();

    void add(Body& body);
    void remove(Body& body);
    /// Its mass, freedom or kinematic switch changed.
    void reconfigure(Body& body);
    /// Something other than the simulation moved or pushed it.
    void disturb(Body& body);

    const LayerMatrix& layers() const { return contacts.layers; }
    void setLayersCollide(int first, int second, bool collide);

    template <typename Visit>
    void forFixturesIn(const Aabb& box, Visit visit) {
        refreshAll();
        stillTree.query(box, visit);
        mobileTree.query(box, visit);
    }

    /// Visits the fixtures that a travelling box may meet. The visitor may shorten `length`.
    template <typename Visit>
    void forFixturesAlong(const Aabb& start, const btVector3& direction, const float& length, Visit visit) {
        refreshAll();
        const AabbPath path(start, direction);
        stillTree.cast(path, length, visit);
        mobileTree.cast(path, length, visit);
    }

    /// Advances by one physics step, then calls the contact callbacks.
    void step();

private:
    BoundsTree& treeOf(const Fixture& fixture) { return fixture.isMobile ? mobileTree : stillTree; }
    void placeInTree(Fixture& fixture, bool isMobile, const btVector3& lastMove);
    void setBody(Fixture& fixture, Body* body);
    void dropPairs(Fixture& fixture);
    void markCollidersStale(const SceneObject& root);

    void goLimp(Body& bone);
    void stiffen(Body& bone);
    void dropJoints(Body& bone);

    void findPairs();
    void findContacts();
    void updatePairsOf(Fixture& fixture);
    void wakeInStep(Body& body);
    void solve();
    void moveBodies();
    btVector3 travelOf(const Body& body) const;

    BoundsTree stillTree;
    BoundsTree mobileTree;
    Contacts contacts;
    btSequentialImpulseConstraintSolver solver;
    btContactSolverInfo solverSettings;

    IndexedList<Fixture, &Fixture::staleIndex> stale;
    /// Refreshed since the last step.
    IndexedList<Fixture, &Fixture::stirredIndex> stirred;
    IndexedList<Body, &Body::awakeIndex> awake;
    std::uint64_t stepCount = 0;

    // Only used within a step, and kept for their memory.
    std::vector<btPersistentManifold*> manifolds;
    std::vector<btTypedConstraint*> joints;
    std::vector<btCollisionObject*> solverBodies;
    std::vector<Body*> moving;
};

}  // namespace corvane::physics
