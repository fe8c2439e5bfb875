/*
 * Burns what stands in a cone before the boss for a set time. Starting lights a flame as a child
 * of the boss, shakes the camera and runs the damage routine, which takes its cone from that same
 * flame. The flame reference is the shared state: it is emptied both when the breath runs out and
 * when the action is stopped.
 */
#include "enemies/boss/close_range/cone_breath_action.h"

#include <utility>

#include "combat/camera/camera_follow.h"
#include "enemies/boss/breath_flames.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "level/session/level_info.h"

namespace corvane {

namespace {

constexpr Vec3 kMouth{0, 0.3f, 1};

}  // namespace

void ConeBreathAction::describe(Type<ConeBreathAction>& type) {
    DESCRIBE_FIELDS(type, ConeLength, ConeAngle, Duration, DamagePerSecond, CameraShake, CameraShakeStrength,
                    OverrideActionDurationWithTimeLimitedShake, FlameParticlesJungleTemplate,
                    FlameParticlesDesertTemplate, FlameParticlesArcticTemplate, StopParticlesAndDestroyAfterDelay);
}

void ConeBreathAction::onStart() {
    const Ref<SceneObject> look = flameTemplate();
    if (!look) return giveUp("it has no flame for this planet");
    lightFlame(look);
    shakeCamera();
    run(applyBreathDamage());
}

// The exchange empties the field as well, which is also what ends the damage loop's condition. A
// stop removes the flame at once, without the dying down of a full breath.
void ConeBreathAction::onStop() { destroy(std::exchange(flame, {})); }

Ref<SceneObject> ConeBreathAction::flameTemplate() const {
    return flameForSessionPlanet(FlameParticlesJungleTemplate, FlameParticlesDesertTemplate,
                                 FlameParticlesArcticTemplate);
}

void ConeBreathAction::lightFlame(Ref<SceneObject> look) {
    flame = instantiate(look, boss());
    flame->setLocalPosition(kMouth);
    // The reach does not grow with the boss, so neither may the picture of it.
    flame->setLocalScale(flame->localScale() / boss().worldScale());
    for (const Ref<ParticleSystem>& particles : flame->findAllInChildren<ParticleSystem>()) {
        particles->stop();
        particles->duration = Duration;
        particles->length = ConeLength;
        particles->angle = ConeAngle;
        particles->play();
    }
}

// A missing camera, an unset flag or a strength of 0 or less means no shake.
void ConeBreathAction::shakeCamera() const {
    const Ref<CameraFollow> camera = CameraFollow::ofLevel();
    if (!camera || !CameraShake || CameraShakeStrength <= 0) return;
    const float limit = OverrideActionDurationWithTimeLimitedShake;
    camera->shake(limit > 0 ? limit : Duration, CameraShakeStrength, boss().position());
}

Routine ConeBreathAction::applyBreathDamage() {
    const float startTime = Time::now();
    // The flame is tested on each pass because onStop may have taken it away between frames.
    while (flame && Time::now() - startTime < Duration) {
        for (const ObjectInfo& unit :
             LevelInfo::Instance()->GetObjectsInConeWithHealthHandler(*flame, ConeAngle, ConeLength)) {
            // Damage is shared out by frame time: at 20 per second, a frame of 0.05 seconds deals
            // 1, so the total does not hang on the frame rate.
            if (unit.obj) hitIfFriendly(*unit.obj, DamagePerSecond * Time::delta());
        }
        co_await nextFrame();
    }
    if (flame) letFlameDieDown();
    callActionEnded();
}

void ConeBreathAction::letFlameDieDown() {
    if (const Ref<ParticleSystem> particles = flame->find<ParticleSystem>()) particles->stop();
    // The field is emptied first, so a later onStop finds nothing and cannot cut short the delay
    // in which the last particles fade.
    destroy(std::exchange(flame, {}), StopParticlesAndDestroyAfterDelay);
}

}  // namespace corvane
