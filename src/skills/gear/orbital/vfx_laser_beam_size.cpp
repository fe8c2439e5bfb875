/*
 * Plays one strike's visuals from a radius that its user feeds in repeatedly. The beam follows
 * that radius until it is narrow, which starts two timed routines: one for the shot and one for
 * the impact with its shake and sound. `_impactSequenceStarted` keeps further calls from starting
 * them again.
 */
#include "skills/gear/orbital/vfx_laser_beam_size.h"

#include "combat/camera/camera_follow.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "shell/audio/audio_manager.h"

namespace corvane {
namespace {

constexpr float kFocusedRadius = 0.5f;
constexpr float kShotLeadSeconds = 0.35f;
constexpr float kShakeSeconds = 0.1f;
constexpr float kShakeAmount = 1;

}  // namespace

void VFX_laserBeamSize::describe(Type<VFX_laserBeamSize>& type) {
    DESCRIBE_FIELDS(type, laserBeamEffect, shootEffect, spikes, burnGround, impact, impactSmall, explosion,
                    playSoundDelay);
    DESCRIBE_METHODS(type, reset);
}

// Brings back what the last use hid: the impact switches the spikes off, and `reset()` the beam.
void VFX_laserBeamSize::onEnable() {
    setActiveIfAny(spikes, true);
    setActiveIfAny(laserBeamEffect, true);
    if (laserBeamEffect) laserBeamEffect->shape = EmitterShape::cone;
}

void VFX_laserBeamSize::reset() {
    setActiveIfAny(laserBeamEffect, false);
    showImpact(false);
}

void VFX_laserBeamSize::showImpact(bool shown) const {
    for (const Ref<ParticleSystem>& part : {burnGround, impact, impactSmall, explosion}) setActiveIfAny(part, shown);
}

void VFX_laserBeamSize::setRadiusOfEffect(float newRadius, float explosionDelay) {
    if (!laserBeamEffect) return;
    laserBeamEffect->object().setActive(true);
    laserBeamEffect->radius = newRadius;
    // The flag is set only once the radius is down to 0.5, because a wider beam returns before the
    // exchange is evaluated.
    if (newRadius > kFocusedRadius || std::exchange(_impactSequenceStarted, true)) return;
    // The shot comes 0.35 seconds before the impact: a delay of 2 puts it at 1.65.
    start(shootAfter(explosionDelay - kShotLeadSeconds));
    start(explodeAfter(explosionDelay));
}

Routine VFX_laserBeamSize::shootAfter(float delay) {
    co_await seconds(delay);
    setActiveIfAny(shootEffect, true);
}

Routine VFX_laserBeamSize::explodeAfter(float delay) {
    co_await seconds(delay);
    setActiveIfAny(spikes, false);
    showImpact(true);
    if (const Ref<CameraFollow> camera = CameraFollow::ofLevel()) camera->shake(kShakeSeconds, kShakeAmount);
    // With a `playSoundDelay` of 1, an impact 0.6 seconds after the last sound is shown but stays
    // silent.
    if (Time::now() - soundTimeStamp <= playSoundDelay) co_return;
    playSound(SoundIds::SOUND_ORBITAL_STRIKE_EXPLOSION);
    soundTimeStamp = Time::now();
    // Only an impact that was heard lets the next one start: one whose sound was skipped leaves the beam spent.
    _impactSequenceStarted = false;
}

}  // namespace corvane
