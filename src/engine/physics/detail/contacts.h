#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/physics/detail/body.h"
#include "engine/physics/detail/contact_reports.h"
#include "engine/physics/detail/indexed_list.h"
#include "engine/scene/layers.h"

namespace corvane::physics {

/// Surfaces this close count as touching, so that a resting contact does not flicker.
inline constexpr float kContactReach = 0.02f;

/// Which layers meet which.
class LayerMatrix {
public:
    /// Reads `ignore` from Layers.yaml.
    LayerMatrix();

    bool collide(int first, int second) const { return !ignored.at(first).contains(second); }
    void set(int first, int second, bool collides);

private:
    std::array<LayerMask, Layers::kCount> ignored{};
};

/// Two fixtures whose roomy boxes overlap.
struct Pair {
    Fixture& other(const Fixture& one) const { return *fixtures[fixtures[0] == &one ? 1 : 0]; }
    bool isTrigger() const { return fixtures[0]->isTrigger() || fixtures[1]->isTrigger(); }

    std::array<Fixture*, 2> fixtures{};
    /// Its place in each fixture's list.
    std::array<std::size_t, 2> places{};
    /// Keeps the contact points from step to step; made when the solver first needs them.
    btCollisionAlgorithm* algorithm = nullptr;
    std::uint64_t lastStep = 0;
    int overlapIndex = -1;
    bool isTouching = false;
};

/// Keeps the pairs, and finds out which of them touch.
class Contacts {
public:
    Contacts();

    /// Does nothing for fixtures that are paired already or can never meet.
    void pair(Fixture& first, Fixture& second);
    /// Forgets the pair without reporting an exit.
    void unpair(Pair& pair);
    /// For when the solver's view of a fixture changes.
    void dropPoints(Pair& pair);

    /// Tests a pair at most once per step and reports what changed. Returns the points that the solver must respect, if
    /// any. A pair that has drifted apart is forgotten.
    btPersistentManifold* update(Pair& pair, std::uint64_t step);
    /// Triggers go on reporting what rests in them.
    void reportRestingOverlaps(std::uint64_t step);

    LayerMatrix layers;
    ContactReports reports;

private:
    btPersistentManifold* findPoints(Pair& pair);
    void setTouching(Pair& pair, const std::optional<Gap>& contact);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    std::deque<Pair> pairs;
    std::vector<Pair*> sparePairs;
    IndexedList<Pair, &Pair::overlapIndex> overlaps;
};

}  // namespace corvane::physics
