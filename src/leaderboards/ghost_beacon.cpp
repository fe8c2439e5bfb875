/*
 * Drops a pod to height 0 and then runs its timed exit. `setGhostInfo` stores the record and
 * activates the object, `onUpdate` lowers it, and `land` hands over to `releaseGhost`, which
 * spawns the bot and finally destroys the pod. With the default timings that is 0.85 + 2 + 0.35 =
 * 3.2 seconds after landing.
 */
#include "leaderboards/ghost_beacon.h"

#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "leaderboards/ghost_controller.h"
#include "leaderboards/session_player_ghost_data.h"
#include "shell/audio/audio_manager.h"
#include "state/debug.h"

namespace corvane {
namespace {

constexpr float kLeavingSeconds = 0.35f;

}  // namespace

void GhostBeacon::describe(Type<GhostBeacon>& type) {
    DESCRIBE_FIELDS(type, collisionEffect, warpEffect, trail, beaconSpeed, spawnDelay, lingerSeconds);
    DESCRIBE_STATE(type, _landed);
}

void GhostBeacon::setGhostInfo(std::shared_ptr<SessionPlayerGhostData> record) {
    _ghostData = std::move(record);
    _landed = false;
    setActiveIfAny(trail, true);
    object().setActive(true);
}

void GhostBeacon::onUpdate() {
    if (_landed) return;
    if (object().position().y > 0) object().moveBy(Vec3::down() * (beaconSpeed * Time::delta()));
    // Tested after the move, so a pod that crosses the ground lands in the same frame, and one
    // placed at or below it lands at once.
    if (object().position().y <= 0) land();
}

void GhostBeacon::land() {
    // Stops `onUpdate`, which would otherwise land the pod again each frame and start another
    // release.
    _landed = true;
    // Undoes the overshoot of the last step before the effect and the bot take this position.
    object().setPosition(object().position().withY(0));
    setActiveIfAny(trail, false);
    if (collisionEffect) instantiate(collisionEffect, object().position());
    playSoundAt(SoundIds::SOUND_CORVANE_WARP_PART2, object());
    start(releaseGhost());
}

Routine GhostBeacon::releaseGhost() {
    co_await seconds(spawnDelay);
    if (warpEffect) instantiate(warpEffect, object().position());
    const Ref<GhostController> spawner = GhostController::Instance();
    if (!spawner) Debug::LogError("A bot's pod has landed in a level without a bot controller");
    // Without a controller or a record no bot appears, but the pod still leaves as usual.
    if (spawner && _ghostData) spawner->spawnGhost(*_ghostData, object().position());
    co_await seconds(lingerSeconds);
    // It warps away as the hero's own pod does, shrinking into the flash rather than vanishing.
    if (warpEffect) instantiate(warpEffect, object().position());
    playSoundAt(SoundIds::SOUND_WARP_OUT, object());
    tween(object()).scaleTo(0).seconds(kLeavingSeconds).ease(Ease::InBack);
    // The tween runs by itself; this wait lasts as long, so the pod is destroyed once it has
    // shrunk.
    co_await seconds(kLeavingSeconds);
    destroy(object());
}

}  // namespace corvane
