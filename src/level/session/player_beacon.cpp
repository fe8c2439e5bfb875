/*
 * Brings the pod down, releases the hero where it lands and later takes him away. `onUpdate`
 * drives it all: it lowers the pod to height 0, calls `land` once, and after `setAllowLeaving`
 * calls `awaitHero` every frame until the hero is inside. Landing and leaving start routines that
 * carry the delayed steps, while three flags record how far the sequence has come. A hidden pod
 * goes through the same fall and the same wait for the hero, without the effects.
 */
#include "level/session/player_beacon.h"

#include <algorithm>

#include "combat/camera/camera_follow.h"
#include "combat/health/health_handler.h"
#include "combat/movement/movement_handler.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "level/mission/mission.h"
#include "level/session/level_controller.h"
#include "level/session/level_info.h"
#include "level/session/mission_reports.h"
#include "shell/audio/audio_manager.h"
#include "skills/robot/robo_buddy_spawner.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

constexpr float kBoundsIncrease = 2.5f;

constexpr float kRobotDelay = 1;
constexpr float kRumble = 0.25f;
constexpr float kImpactShake = 1.5f;
constexpr float kSecondsToLoseOneShake = 3;
constexpr Vec3 kImpactTurn{-90, 0, 0};
constexpr Vec3 kTowardsCamera{-1, 0, -1};

// Squared distances from the pod.
constexpr float kInside = 0.5f;
// The distances behind the squares are about 0.71 for being inside, 1 for a standing hero and
// about 2.45 for a walking one.
constexpr float kPullsStandingHero = 1;
constexpr float kPullsWalkingHero = 6;
constexpr float kPullPerFrame = 1.0f / 120;

constexpr float kWarpOutSeconds = 0.75f;
constexpr float kPushRadius = 10;

}  // namespace

void PlayerBeacon::describe(Type<PlayerBeacon>& type) {
    DESCRIBE_FIELDS(type, player, collisionEffect, warpEffect, trail, cameraScript, levelController,
                    activatePlayerDelay, activateWarpDelay, beaconSpeed, HidePlayerBeacon);
    DESCRIBE_STATE(type, _playerSpawned, _allowLeaving, _isLeaving);
}

void PlayerBeacon::onCreate() { LevelController::increaseMeshBounds(object(), kBoundsIncrease); }

void PlayerBeacon::onStart() {
    _isLeaving = _playerSpawned = _allowLeaving = false;
    // Looked up once, as `onUpdate` asks it every frame while the hero may leave. `player` must
    // therefore be set before the start.
    _playerHealthHandler = player->find<HealthHandler>();
    if (!HidePlayerBeacon) {
        shakeCamera(kRumble);
        playSound(SoundIds::SOUND_CORVANE_WARP_PART1);
    } else if (const Ref<MeshRenderer> hull = findInChildren<MeshRenderer>()) {
        hull->setEnabled(false);
    }
}

void PlayerBeacon::onUpdate() {
    // A step can end below the ground: at speed 20 and 60 frames a second it is about 0.33 units.
    // The landing test comes after the move, so `land` puts the height back to 0 in the same
    // frame.
    if (object().position().y > 0) object().moveBy(Vec3::down() * (beaconSpeed * Time::delta()));
    if (!_playerSpawned && object().position().y <= 0) land();
    // The shaking fades only after the landing, so the rumble of the fall keeps its strength until
    // then. It loses 1 in three seconds, so the rumble of 0.25 left after the impact is gone in
    // 0.75 seconds.
    if (_playerSpawned && cameraScript && cameraScript->shaking > 0) {
        cameraScript->shaking = std::max(cameraScript->shaking - Time::delta() / kSecondsToLoseOneShake, 0.0f);
    }
    // A dead hero is neither pulled in nor taken away.
    if (_allowLeaving && !_isLeaving && !_playerHealthHandler->isDead()) awaitHero();
}

void PlayerBeacon::land() {
    // Set at the landing, before the hero appears, so that the next frame does not land the pod
    // again.
    _playerSpawned = true;
    setActiveIfAny(trail, false);
    object().setPosition(object().position().withY(0));
    if (!HidePlayerBeacon) {
        instantiate(collisionEffect, object().position(), Quat::euler(kImpactTurn));
        if (const Ref<ClipPlayer> clips = findInChildren<ClipPlayer>()) clips->play("land");
        shakeCamera(kImpactShake);
        start(lowerShaking());
        start(activateWarp());
        playSound(SoundIds::SOUND_CORVANE_WARP_PART2);
    }
    // Stands outside the branch above because a hidden pod has to release the hero too.
    start(activatePlayer());
    const AssetRef<Mission>& mission = GameData::Instance()->GetCurrentMission();
    const Ref<RoboBuddySpawner> robotSpawner = levelController ? levelController->find<RoboBuddySpawner>() : nullptr;
    // The routine is started on the spawner and not on the pod.
    if (robotSpawner && mission && mission->spawnRoboBuddy)
        robotSpawner->start(robotSpawner->spawnRoboBuddy(kRobotDelay));
}

Routine PlayerBeacon::lowerShaking() {
    co_await WaitUtils::General::WaitFor300Ms;
    shakeCamera(kRumble);
}

Routine PlayerBeacon::activateWarp() {
    co_await seconds(activateWarpDelay);
    instantiate(warpEffect, object().position());
}

// The hero is placed and turned before he is activated, so he does not show up at his old
// position. Live events do not report a mission start.
Routine PlayerBeacon::activatePlayer() {
    co_await seconds(activatePlayerDelay);
    player->setPosition(object().position());
    player->lookAlong(kTowardsCamera);
    player->setActive(true);
    if (cameraScript) start(cameraScript->SetCameraGameOffset());
    if (!GameData::Instance()->isLiveEventSession()) reportMissionStart();
}

void PlayerBeacon::shakeCamera(float amount) {
    // The base's cameras follow no hero, and are not shaken.
    if (cameraScript) cameraScript->shaking = amount;
}

// Until leaving is allowed this returns false and leaves the hero's target alone.
bool PlayerBeacon::touched() {
    if (_allowLeaving) player->find<MovementHandler>()->setTarget(object().position());
    return _allowLeaving;
}

void PlayerBeacon::awaitHero() {
    const Vec3 toPod = object().position() - player->position();
    const float squaredDistance = toPod.lengthSquared();
    if (squaredDistance < kInside) {
        // Stops further calls of `awaitHero`, so the warp and its routine start only once.
        _isLeaving = true;
        player->setPosition(object().position());
        instantiate(warpEffect, object().position());
        playSound(SoundIds::SOUND_WARP_OUT);
        start(teleportPush(kWarpOutSeconds));
    } else if (squaredDistance < kPullsStandingHero ||
               (squaredDistance < kPullsWalkingHero && player->find<MovementHandler>()->hasTarget())) {
        // The pull grows as the hero comes nearer: at a squared distance of 5 he moves 1/120 of a
        // unit in a frame, at 2 he moves 4/120. A walking hero is caught from further away than
        // one who merely stands by.
        player->moveBy(toPod.normalized() * ((kPullsWalkingHero - squaredDistance) * kPullPerFrame));
    }
}

// Throws back what stands around the pod when the warp ends, and only then removes the hero, who
// stays visible during the delay.
Routine PlayerBeacon::teleportPush(float delay) {
    co_await seconds(delay);
    for (const ObjectInfo& unit : LevelInfo::Instance()->getObjectsInArea(object().position(), kPushRadius)) {
        const Ref<HealthHandler> health = unit.healthHandler;
        const Ref<RigidBody> body = unit.obj->find<RigidBody>();
        // Units without health or a body are passed over, and so are friendly ones, which includes
        // no push for them even at close range.
        if (!health || !body || health->type == HealthType::TYPE_FRIENDLY) continue;
        const Vec3 away = (unit.obj->position() - object().position()).normalized();
        // The height of the direction is replaced by 1, so units on level ground are thrown up as
        // well as outwards.
        body->addForce(away.withY(1) * Utils::FORCE_VERY_HIGH);
    }
    player->setActive(false);
}

}  // namespace corvane
