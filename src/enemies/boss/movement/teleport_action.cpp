/*
 * Moves the boss to a free spot near the hero after a delay. The start searches for the spot,
 * plays an effect where the boss stands and puts a mark with a collider where he will land. A
 * detached routine then waits, switches that collider off, moves the boss and ends the action. If
 * no spot is found, the action ends at once and the boss stays where he is.
 */
#include "enemies/boss/movement/teleport_action.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"

namespace corvane {
namespace {

constexpr float kClearance = 1.2f;
constexpr float kPlaceholderGrowth = 1.4f;
constexpr int kDegreesBetweenCandidates = 45;
/// A cast does not see what it starts in, so it comes from above all scenery.
constexpr float kProbeHeight = 20;

}  // namespace

void TeleportAction::describe(Type<TeleportAction>& type) {
    DESCRIBE_FIELDS(type, TeleportEffect, ColliderTeleportEffect, MinDistanceFromPlayer, MaxDistanceFromPlayer,
                    TeleportDelay);
}

void TeleportAction::onStart() {
    const Ref<BoxCollider> box = findOnBoss<BoxCollider>();
    if (!box || !TeleportEffect || !ColliderTeleportEffect) return giveUp("it needs a box collider and two effects");

    // Half of the scaled box, with a fifth added for clearance: a side of 2 at scale 1.5 is 3 wide
    // and gives 1.8 instead of 1.5.
    const Vec3 halfSize = box->size() * boss().localScale() * (kClearance / 2);
    const std::optional<Vec3> point = findLandingPoint(halfSize);
    // The world's origin stands for no point at all.
    if (!point || *point == Vec3()) return callActionEnded();

    // The full diagonal of the bounds, so the effect covers the boss from any side. Extents of (1,
    // 2, 2) have length 3 and give 6.
    const float effectSize = 2 * box->bounds().extents.length();
    instantiate(TeleportEffect, boss().position())->find<ParticleSystem>()->size = effectSize;
    // The hero's position is read now and not on arrival, so the boss ends up facing where the
    // hero stood when the action started.
    runDetached(arrive(&boss(), *point, target().position(), markLandingPoint(*point, halfSize, effectSize)));
}

std::optional<Vec3> TeleportAction::findLandingPoint(Vec3 halfSize) const {
    const auto isFloor = [](const CastHit& hit) { return hit.object().hasTag(FloorTag); };
    // Rings are tried from the inside out, with eight directions on each. Distances of 2 to 4 mean
    // at most 24 casts; a minimum above the maximum means none, and so no point.
    for (int reach = MinDistanceFromPlayer; reach <= MaxDistanceFromPlayer; ++reach) {
        for (int degrees = 0; degrees < 360; degrees += kDegreesBetweenCandidates) {
            const Vec3 direction = Quat::angleAxis(static_cast<float>(degrees), Vec3::up()) * target().forward();
            const Vec3 candidate = target().position() + direction * static_cast<float>(reach);
            const auto hits = Physics::boxCastAll({candidate + Vec3::up() * kProbeHeight, Vec3::down()}, halfSize);
            // all_of is true for an empty list, so without the first check a spot with nothing
            // below it, such as one beyond the edge of the map, would count as floor.
            if (!hits.empty() && std::ranges::all_of(hits, isFloor)) return candidate;
        }
    }
    return {};
}

Ref<BoxCollider> TeleportAction::markLandingPoint(Vec3 point, Vec3 halfSize, float effectSize) const {
    const Ref<SceneObject> mark = instantiate(ColliderTeleportEffect, point, ColliderTeleportEffect->localRotation());
    mark->setLocalScale(boss().localScale());
    mark->find<ParticleSystem>()->sizeMultiplier = effectSize;
    const Ref<BoxCollider> placeholder = mark->find<BoxCollider>();
    // The mark's z axis points up, so the height of the box goes into z and its depth into y.
    placeholder->setSize({kPlaceholderGrowth * halfSize.x, halfSize.z, kPlaceholderGrowth * halfSize.y});
    return placeholder;
}

Routine TeleportAction::arrive(Ref<SceneObject> traveller, Vec3 point, Vec3 facedPoint, Ref<BoxCollider> placeholder) {
    co_await seconds(TeleportDelay);
    // The placeholder must stop colliding before the boss is put in its place, or the two would
    // overlap. Either may have been destroyed during the wait, hence the checks.
    if (placeholder) placeholder->setEnabled(false);
    if (traveller) {
        traveller->setPosition(point);
        traveller->lookAt(facedPoint);
    }
    callActionEnded();
}

}  // namespace corvane
