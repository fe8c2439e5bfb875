/*
 * Places the level's camera each frame at an offset from a focus, which is the hero or a point
 * relative to him plus an eased lead. The lead comes from the hero's facing and is pushed away
 * from the map's outline when it gets close. Shaking and zoom are applied on top and are not fed
 * back into the lead. During the intro a routine drives the offsets, and its last step hands the
 * lead over to the update.
 */
#include "combat/camera/camera_follow.h"

#include "combat/health/health_handler.h"
#include "combat/hero/character_traits.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "level/map/level_generator.h"
#include "level/session/level_controller.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

constexpr float kOrthographicSize = 10;
constexpr float kFieldOfView = 32.5f;
constexpr float kShakeReach = 25;
/// At this time scale and below, a shake holds still.
constexpr float kSlowestShakeTimeScale = 0.1f;
/// The share of the way that the focus covers in a second.
constexpr float kLeadRate = 2;
/// Only this near to the focus does the map's outline count.
constexpr float kLimitReach = 10;
constexpr float kPullOutRate = 0.8f;

}  // namespace

void CameraFollow::describe(Type<CameraFollow>& type) {
    DESCRIBE_FIELDS(type, xOffset, yOffset, zOffset, yEndOffset, forwardOffset, endDescendPerSecond, levelGen, player,
                    cameraLimitOffset, isIntroFinished);
    DESCRIBE_STATE(type, shaking);
}

Ref<CameraFollow> CameraFollow::ofLevel() {
    const Ref<LevelController> level = LevelController::Instance();
    return level && level->mainCamera ? level->mainCamera->find<CameraFollow>() : nullptr;
}

void CameraFollow::onStart() {
    const Ref<Camera> camera = find<Camera>();
    camera->orthographicSize = kOrthographicSize;
    camera->fieldOfView = kFieldOfView;
    xOffset = INTRO_OFFSET_X;
    yOffset = INTRO_OFFSET_Y;

    // A player or generator set beforehand is kept; the lookups only fill the gaps.
    if (!player) player = levelHero();
    if (player) _playerHealth = player->find<HealthHandler>();
    if (!levelGen) levelGen = findAny<LevelGenerator>();
}

void CameraFollow::onUpdate() {
    if (!player) return;
    const Vec3 target = player->position() + (_lookAtPlayer ? Vec3::zero() : _lookAtPosition);
    // Comes before leadOffset, as it zeroes the forwardOffset which that method reads.
    sinkWhileDead();
    if (isIntroFinished) _wantedOffset = leadOffset();
    lead(target);

    const Vec3 focus = target + _limitedOffset.flat();
    // The shake moves the camera but not the focus, so the view swings around a point that stays
    // centred. The zoom has to come last, because it moves along the direction that lookAt has
    // just set.
    object().setPosition(focus + Vec3{xOffset, yOffset, zOffset} + shakeOffset());
    object().lookAt(focus);
    object().moveBy(object().forward() * _cameraZoom);
}

bool CameraFollow::isHeroDead() const { return _playerHealth && _playerHealth->isDead(); }

Vec3 CameraFollow::leadOffset() const { return player->forward() * forwardOffset; }

// For good: after a revive the camera stays low and no longer leads.
void CameraFollow::sinkWhileDead() {
    if (!isHeroDead()) return;
    forwardOffset = 0;
    // With the default values this sinks 2 units a second, so from 17.5 to 10 takes 3.75 seconds
    // of game time.
    if (yOffset > yEndOffset) yOffset -= 2 * endDescendPerSecond * Time::delta();
}

Vec3 CameraFollow::shakeOffset() const {
    if (shaking <= 0 || Time::scale() <= kSlowestShakeTimeScale) return {};
    float amplitude = shaking;
    // The fall-off is quadratic: at 12.5 units from the hero the factor is 1 - 156.25 / 625 =
    // 0.75. Without an origin the amplitude is the same everywhere.
    if (_shakeOrigin)
        amplitude *= clamp01(1 - distanceSquared(player->position(), *_shakeOrigin) / square(kShakeReach));
    return {Random::range(-amplitude, amplitude), 0, Random::range(-amplitude, amplitude)};
}

void CameraFollow::lead(Vec3 focus) {
    Vec3 offset = _wantedOffset;
    const Vec2 hero = focus.xz();
    const Vec2 desired = hero + _wantedOffset.xz();
    if (const std::optional<Vec2> limit = nearestLimit(desired)) {
        const float gap = distance(*limit, desired);
        // Seen from the hero, the wanted point is beyond the outline when the outline lies between
        // the two, which makes the dot product negative.
        const bool isBeyond = dot(*limit - hero, *limit - desired) < 0;
        // The direction runs from the outline to the wanted point. With an offset of 5 and a gap
        // of 2, a point inside is moved 5 - 2 = 3 further in, and a point beyond is moved by -5 -
        // 2 = -7, back across the line. Both end 5 inside.
        const Vec2 push = (desired - *limit).normalized() * ((isBeyond ? -1 : 1) * cameraLimitOffset - gap);
        const Vec3 pushed = Vec3::fromXZ(desired + push, _wantedOffset.y);
        // Returning here leaves _limitedOffset as it was, without any easing in this frame.
        if (gap >= cameraLimitOffset || distance(pushed, focus) >= cameraLimitOffset) return;
        offset = Vec3::fromXZ(push, _wantedOffset.y);
    }
    _limitedOffset = lerp(_limitedOffset, offset, kLeadRate * Time::smoothDelta());
}

std::optional<Vec2> CameraFollow::nearestLimit(Vec2 point) const {
    if (!levelGen) return {};
    const std::vector<Vec2>& limits = levelGen->getCameraLimits();
    std::optional<Vec2> nearest;
    for (std::size_t i = 1; i < limits.size(); ++i) {
        // The reach is tested against the end point of each segment, not its nearest point.
        // Starting at 1 pairs every point with the one before it, so fewer than two points give no
        // limit.
        if (distanceSquared(limits[i], point) > square(kLimitReach)) continue;
        const Vec2 candidate = getPointOnSegment(limits[i - 1], limits[i], point);
        if (!nearest || distanceSquared(candidate, point) < distanceSquared(*nearest, point)) nearest = candidate;
    }
    return nearest;
}

Vec3 CameraFollow::ClosestPointOnLine(Vec3 start, Vec3 end, Vec3 point) {
    const Vec3 along = end - start;
    // A segment of no length would divide by zero. Otherwise the projection gives the share of the
    // way: for a segment from 0 to 10 and a point at 4 it is 40 / 100 = 0.4.
    return along == Vec3::zero() ? start : lerp(start, end, dot(point - start, along) / along.lengthSquared());
}

Vec2 CameraFollow::getPointOnSegment(Vec2 start, Vec2 end, Vec2 point) {
    return ClosestPointOnLine(Vec3::fromXZ(start), Vec3::fromXZ(end), Vec3::fromXZ(point)).xz();
}

void CameraFollow::shake(float time, float amount, std::optional<Vec3> origin) {
    // A cutscene has switched the camera off, and nothing would end this shake.
    if (!object().isActive()) return;
    shaking = amount;
    _shakeOrigin = origin;
    // The old timer must go, or it would end the new shake too early.
    _shakeRoutine.stop();
    _shakeRoutine = start(endShakeAfter(time));
}

void CameraFollow::stopShake(float delay) { start(endShakeAfter(delay)); }

Routine CameraFollow::endShakeAfter(float delay) {
    // Real time, so slow motion does not stretch the shake.
    co_await realSeconds(delay);
    shaking = 0;
}

void CameraFollow::setLookAtPosition(Vec3 offset) {
    _lookAtPlayer = false;
    _lookAtPosition = offset;
}

Routine CameraFollow::SetCameraGameOffset() {
    co_await WaitUtils::Realtime::WaitFor500Ms;
    _wantedOffset = leadOffset();
    // At 0.8 a second the pull-out takes 1.25 seconds of game time. The offsets are set before the
    // test, so the final step is applied too.
    for (float progress = 0;; progress += kPullOutRate * Time::delta()) {
        xOffset = lerp(INTRO_OFFSET_X, GAME_OFFSET_X, progress);
        yOffset = lerp(INTRO_OFFSET_Y, GAME_OFFSET_Y, progress);
        if (progress >= 1) break;
        co_await nextFrame();
    }
    co_await WaitUtils::Realtime::WaitFor500Ms;
    // From now on onUpdate renews the wanted lead each frame.
    isIntroFinished = true;
}

}  // namespace corvane
