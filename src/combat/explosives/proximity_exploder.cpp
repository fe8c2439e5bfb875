/*
 * Arms an explosive after it lands on the ground layer, and from then on lets a unit in range set
 * it off. Landing starts a routine that waits and then sets `onGround`, and that flag decides what
 * collisions and updates do: before it the object looks for a pit to fall through, after it for
 * units. `reset` undoes the arming, so that the same object can be used again.
 */
#include "combat/explosives/proximity_exploder.h"

#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/describe.h"
#include "level/session/level_info.h"
#include "state/wait_utils.h"

namespace corvane {

namespace {

constexpr int kGroundLayer = 8;
constexpr int kPitLayer = 12;
constexpr float kPitSearchDepth = 10;

constexpr float kWobbleHeight = 0.3f;
/// Radians for each point of the ring, and for each second.
constexpr float kWobblePerPoint = 3;
constexpr float kWobblePerSecond = 10;

}  // namespace

void ProximityExploder::describe(Type<ProximityExploder>& type) {
    type.base<SelfExploder>();
    DESCRIBE_FIELDS(type, detectionRange, detectionType, detectionLineRenderer, drawLifeWarning);
    DESCRIBE_STATE(type, onGround);
}

void ProximityExploder::onCreate() {
    SelfExploder::onCreate();
    collider = find<Collider>();
    unarmedLayer = object().layer();
}

void ProximityExploder::onStart() {
    SelfExploder::onStart();
    // At start only: a reused mine leaves this ring to its next frame, which draws it whole.
    setUpRing(detectionLineRenderer);
}

void ProximityExploder::reset() {
    SelfExploder::reset();
    // Only arming changes the layer here, so only an armed mine needs it put back.
    if (std::exchange(onGround, false)) object().setLayer(unarmedLayer);
    // `fallThroughPit` may have switched it off.
    if (collider) collider->setEnabled(true);
}

void ProximityExploder::onCollisionEnter(const Collision& collision) {
    if (onGround) {
        triggerByCollision();
    } else if (collision.object().layer() == kGroundLayer) {
        start(arm());
    }
}

Routine ProximityExploder::arm() {
    co_await WaitUtils::General::WaitFor1000Ms;
    onGround = true;
    object().setLayer(Physics::kIgnoreCastsLayer);
}

void ProximityExploder::onUpdate() {
    if (onGround && detectsUnit()) return explode();
    SelfExploder::onUpdate();

    if (isActive && detectionLineRenderer) {
        growRing(*detectionLineRenderer, detectionLineRadius, detectionRange);
        if (drawLifeWarning) wobble(*detectionLineRenderer);
    }
    if (!onGround) fallThroughPit();
}

bool ProximityExploder::detectsUnit() const {
    const Ref<SceneObject> unit =
        LevelInfo::Instance()->findClosestPriorityAdjusted(object().position(), false, detectionType, detectionRange);
    // The owner's own presence is no trigger.
    return unit && unit != owner;
}

// The share scales both height and phase: at 0.5 the waves reach 0.15 and neighbouring points lie
// 1.5 radians apart, at 0 the wobble adds nothing.
void ProximityExploder::wobble(LineRenderer& ring) const {
    const float share = lifeShare();
    for (int i = 1; i < ring.positionCount(); ++i) {
        const float phase = kWobblePerPoint * static_cast<float>(i) + kWobblePerSecond * Time::now();
        ring.positions[i].y += share * kWobbleHeight * std::sin(phase * share);
    }
    // Closes the ring, since the loop leaves out the first point.
    ring.positions.front() = ring.positions.back();
}

// Without its collider the mine can drop through the ground above a pit. The collider then stays
// off until `reset`.
void ProximityExploder::fallThroughPit() const {
    const Ray down{object().position(), Vec3::down()};
    if (collider && Physics::raycast(down, kPitSearchDepth, LayerMask::layer(kPitLayer))) collider->setEnabled(false);
}

}  // namespace corvane
