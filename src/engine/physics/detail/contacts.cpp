/*
 * Tracks pairs of nearby fixtures and decides at each step whether they touch. `update` tries the
 * cheap answers first and returns contact points for the solver when a pair needs them. Each
 * outcome passes through `setTouching`, which compares it with the previous one and files an
 * enter, stay or exit report. A pair is listed by both of its fixtures and remembers its place in
 * each list, and dropped pairs are reused.
 */
#include "engine/physics/detail/contacts.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/data/content.h"

namespace corvane::physics {
namespace {

/// Beyond this many contacts the library takes its memory from the heap.
constexpr int kPooledContacts = 1024;
/// A walker passes over anything that rises no more than this above its soles.
constexpr float kStepHeight = 0.06f;

btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return info;
}

bool isWalking(const Fixture& fixture) { return fixture.isDynamic() && fixture.body->isWalker(); }

// Compares boxes, not shapes: with soles at 1.00, anything that isn't dynamic and whose box tops
// out at 1.06 or lower counts as floor.
bool walksOn(const Fixture& walker, const Fixture& floor) {
    return isWalking(walker) && !floor.isDynamic() && floor.box.high.y() <= walker.box.low.y() + kStepHeight;
}

/// The contact of a walker with its floor, which needs neither a closer look nor the solver.
std::optional<Gap> footing(const Fixture& first, const Fixture& second) {
    const bool firstWalks = walksOn(first, second);
    if (!firstWalks && !walksOn(second, first)) return std::nullopt;
    const Aabb& walker = (firstWalks ? first : second).box;
    const btVector3 soles{walker.centre().x(), walker.low.y(), walker.centre().z()};
    // The normal leads to the first fixture, so it points up when that one is the walker and down
    // when it is the floor.
    return Gap{.point = soles, .normal = {0, firstWalks ? 1.0f : -1.0f, 0}};
}

void setSurfaces(btPersistentManifold& manifold, const Fixture& first, const Fixture& second) {
    // Walkers slide along each other and along whatever isn't dynamic. Against a loose body that
    // is no walker, friction stays the average: 0.2 and 0.6 give 0.4.
    const bool slides =
        (isWalking(first) && (isWalking(second) || !second.isDynamic())) || (isWalking(second) && !first.isDynamic());
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        point.m_combinedFriction = slides ? 0 : (first.owner.friction + second.owner.friction) / 2;
        point.m_combinedRestitution = std::max(first.owner.bounce, second.owner.bounce);
    }
}

// Needs at least one contact in the manifold. Bullet's normal leads to its own first body, which
// may be our second, so it is flipped in that case.
Gap firstPoint(const btPersistentManifold& manifold, Fixture& first) {
    const btManifoldPoint& point = manifold.getContactPoint(0);
    const bool isSwapped = manifold.getBody0() != &first.solverObject();
    return {point.getDistance(), point.getPositionWorldOnB(), point.m_normalWorldOnB * (isSwapped ? -1.0f : 1.0f)};
}

}  // namespace

LayerMatrix::LayerMatrix() {
    const DataNode* file = Content::find("Layers");
    const DataNode* rules = file ? file->find("ignore") : nullptr;
    // Without rules the matrix keeps its initial state.
    if (!rules) return;
    for (const DataNode& rule : rules->items()) {
        rule.allowOnly({"layer", "with"});
        const int layer = Layers::fromContent(rule.at("layer"));
        const LayerMask others = LayerMask::fromData(rule.at("with"));
        for (int other = 0; other < Layers::kCount; ++other) {
            if (others.contains(other)) set(layer, other, false);
        }
    }
}

void LayerMatrix::set(int first, int second, bool collides) {
    // The masks list what is ignored, so colliding clears a bit. Both rows are changed to keep the
    // answer the same whichever layer is asked about first.
    const auto change = [collides](LayerMask& row, LayerMask layer) { row = collides ? row & ~layer : row | layer; };
    LayerMask& secondRow = ignored.at(second);
    change(ignored.at(first), LayerMask::layer(second));
    change(secondRow, LayerMask::layer(first));
}

Contacts::Contacts() : configuration(poolSizes()) {
    // The default scales the reach of a contact by a body's shape, and ours have several or none.
    dispatcher.setDispatcherFlags(btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
}

void Contacts::pair(Fixture& first, Fixture& second) {
    if (&first == &second || &first.owner.object() == &second.owner.object()) return;
    if (first.body && second.body && (first.body == second.body || first.body->sharesRagdollWith(*second.body))) return;
    // An existing pair is in both lists, so searching the shorter one is enough to find a
    // duplicate.
    const Fixture& lonelier = first.pairs.size() <= second.pairs.size() ? first : second;
    const Fixture& partner = &lonelier == &first ? second : first;
    for (const Pair* existing : lonelier.pairs) {
        if (&existing->other(lonelier) == &partner) return;
    }

    // Fixtures and the spare list hold plain pointers to pairs, so elements of `pairs` must not
    // move when it grows.
    if (sparePairs.empty()) sparePairs.push_back(&pairs.emplace_back());
    Pair& added = *sparePairs.back();
    sparePairs.pop_back();
    // The sizes before the push are the indices the pair is about to take. Assigning the whole
    // pair also wipes what its last use left behind.
    added = {.fixtures = {&first, &second}, .places = {first.pairs.size(), second.pairs.size()}};
    first.pairs.push_back(&added);
    second.pairs.push_back(&added);
}

// Files no exit report, so `update` calls `setTouching` beforehand. The pair is up for reuse
// afterwards and must not be touched.
void Contacts::unpair(Pair& pair) {
    dropPoints(pair);
    overlaps.remove(pair);
    for (const int side : {0, 1}) {
        Fixture& fixture = *pair.fixtures[side];
        // The last pair fills the gap, which avoids shifting the rest: removing A from [A, B, C]
        // leaves [C, B], with C's place now 0. Order in the list is therefore not kept.
        Pair& last = *fixture.pairs.back();
        last.places[last.fixtures[0] == &fixture ? 0 : 1] = pair.places[side];
        fixture.pairs[pair.places[side]] = &last;
        fixture.pairs.pop_back();
    }
    sparePairs.push_back(&pair);
}

void Contacts::dropPoints(Pair& pair) {
    if (!pair.algorithm) return;
    // The memory belongs to the dispatcher, so the destructor is run by hand before handing it
    // back. Contact points obtained from the algorithm are invalid from here on.
    pair.algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(std::exchange(pair.algorithm, nullptr));
}

btPersistentManifold* Contacts::update(Pair& pair, std::uint64_t step) {
    // Both fixtures list the pair, so it can come up twice in a step; the second time yields
    // nothing, and the solver doesn't get the same points again.
    if (std::exchange(pair.lastStep, step) == step) return nullptr;
    Fixture& first = *pair.fixtures[0];
    Fixture& second = *pair.fixtures[1];

    if (!first.box.grown(kContactReach).overlaps(second.box) || !layers.collide(first.layer, second.layer)) {
        setTouching(pair, std::nullopt);
        dropPoints(pair);
        // The pair outlives a short separation, and a layer rule that forbids contact, for as long
        // as the roomy boxes overlap.
        if (!first.roomyBox.overlaps(second.roomyBox)) unpair(pair);
    } else if (pair.isTrigger()) {
        // Triggers get no extra reach, unlike the solid pairs below.
        setTouching(pair, touch(first.solid, second.solid, 0));
    } else if (!first.isDynamic() && !second.isDynamic()) {
        // With nothing dynamic in the pair there is nothing for the solver to push, so a plain
        // touch test will do.
        setTouching(pair, touch(first.solid, second.solid, kContactReach));
    } else if (const auto floorContact = footing(first, second)) {
        setTouching(pair, floorContact);
    } else {
        btPersistentManifold* points = findPoints(pair);
        setTouching(pair, points ? std::optional(firstPoint(*points, first)) : std::nullopt);
        return points;
    }
    return nullptr;
}

btPersistentManifold* Contacts::findPoints(Pair& pair) {
    Fixture& first = *pair.fixtures[0];
    Fixture& second = *pair.fixtures[1];
    // The fixture's own pose is passed in, because a body may carry several fixtures, each placed
    // differently.
    const btCollisionObjectWrapper firstView(nullptr, first.shape, &first.solverObject(), first.solid.pose, -1, -1);
    const btCollisionObjectWrapper secondView(nullptr, second.shape, &second.solverObject(), second.solid.pose, -1, -1);
    // Kept from step to step, so that Bullet can carry its contact points over.
    if (!pair.algorithm) {
        pair.algorithm = dispatcher.findAlgorithm(&firstView, &secondView, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    }
    btManifoldResult result(&firstView, &secondView);
    result.setPersistentManifold(nullptr);
    pair.algorithm->processCollision(&firstView, &secondView, btDispatcherInfo(), &result);

    btPersistentManifold* points = result.getPersistentManifold();
    // A manifold can exist and be empty, which counts as not touching.
    if (!points || points->getNumContacts() == 0) return nullptr;
    setSurfaces(*points, first, second);
    return points;
}

// A run of none, contact, contact, none files nothing, then enter, stay and exit. The exit carries
// an empty gap, as there is no longer a point to tell of.
void Contacts::setTouching(Pair& pair, const std::optional<Gap>& contact) {
    const bool wasTouching = std::exchange(pair.isTouching, contact.has_value());
    if (!contact && !wasTouching) return;
    if (!contact) {
        overlaps.remove(pair);
    } else if (pair.isTrigger()) {
        overlaps.add(pair);
    }
    const ContactStage stage = !contact ? ContactStage::Exit : wasTouching ? ContactStage::Stay : ContactStage::Enter;
    reports.add(stage, *pair.fixtures[0], *pair.fixtures[1], contact.value_or(Gap{}));
}

// Call it after the step's updates: a trigger pair that was updated has filed its own report, and
// the step number keeps it from getting a second one here.
void Contacts::reportRestingOverlaps(std::uint64_t step) {
    for (const Pair* pair : overlaps) {
        if (pair->lastStep != step) reports.add(ContactStage::Stay, *pair->fixtures[0], *pair->fixtures[1], {});
    }
}

}  // namespace corvane::physics
