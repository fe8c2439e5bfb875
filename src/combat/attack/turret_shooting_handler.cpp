/*
 * Scales a turret's damage once as it starts and, for the energy kind, shows a beam with its
 * sounds while the gun fires. On each update the beam is switched to match isFiring, measured
 * afresh only when _beam grants a turn, and then applied to the particles. The effect object
 * follows the firing state directly, but the sounds change only when a flag shows that the state
 * has flipped.
 */
#include "combat/attack/turret_shooting_handler.h"

#include <algorithm>

#include "combat/health/health_handler.h"
#include "combat/hero/character_traits.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/physics.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "shell/audio/audio_manager.h"
#include "skills/gear/gear_damage.h"

namespace corvane {
namespace {

constexpr float kBeamRadius = 0.5f;
constexpr float kBeamHeight = 1;
/// How far the beam goes on into a unit, so that it seems to burn it rather than stop short.
constexpr float kBeamOvershoot = 1.25f;

}  // namespace

void TurretShootingHandler::describe(Type<TurretShootingHandler>& type) {
    type.base<ShootingHandler>();
    DESCRIBE_FIELDS(type, gearRemoteId);
}

void TurretShootingHandler::onStart() {
    ShootingHandler::onStart();
    // The factor is multiplied into the multiplier already in place, so a second run would apply
    // it twice.
    SetCustomDamageMultiplier(GetCustomDamagerMultiplier() * versusDamageFactor(gearRemoteId));
}

void EnergyTurretShootingHandler::describe(Type<EnergyTurretShootingHandler>& type) {
    type.base<TurretShootingHandler>();
    DESCRIBE_FIELDS(type, shootingEffect, particleSystem, EnergyTurretShot, LoopedEnergySoundAudioSourceRef);
}

void EnergyTurretShootingHandler::onCreate() {
    TurretShootingHandler::onCreate();
    // The mask is inverted: the named layers are the ones that the beam passes through.
    _raycastMask = ~LayerMask::named({"Player", "RobotFriend", "Ignore Raycast", "Water"});
}

void EnergyTurretShootingHandler::onStart() {
    TurretShootingHandler::onStart();
    _beam.setMaxDistance(getRange());
}

void EnergyTurretShootingHandler::onUpdate() {
    TurretShootingHandler::onUpdate();
    // Without an effect object there is no beam, no measuring and no sound either. showBeam relies
    // on this check, as it uses the object unasked.
    if (!shootingEffect) return;
    showBeam(isFiring());
    // isFiring is tested first, so an idle gun takes no turns. Between turns the last clipped
    // length stands.
    if (isFiring() && _beam.takeTurnToLook()) _beam.clipAt(measureBeam());
    if (particleSystem) _beam.applyTo(*particleSystem, object().position());
}

void EnergyTurretShootingHandler::onDisable() {
    TurretShootingHandler::onDisable();
    // Stops the sounds too, which would otherwise wait for an update to notice that firing has
    // ended.
    if (shootingEffect) showBeam(false);
}

void EnergyTurretShootingHandler::showBeam(bool on) {
    shootingEffect->setActive(on);
    if (on == _energyTurretShotSoundIsPlaying) return;

    _energyTurretShotSoundIsPlaying = on;
    const Ref<SoundSource> loop = LoopedEnergySoundAudioSourceRef;
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (!on) {
        if (audio) audio->stopSound(EnergyTurretShot);
        if (loop) loop->stop();
    } else if (audio) {
        audio->playSoundAttenuatedForMulti(EnergyTurretShot, object());
        if (loop) audio->playSound(*loop);
    }
}

float EnergyTurretShootingHandler::measureBeam() const {
    const float limit = _beam.maxDistance();
    const Vec3 from = object().position() + Vec3::up() * kBeamHeight;
    const Vec3 facing = rotatedTransform ? rotatedTransform->forward() : object().forward();
    const auto hit = Physics::sphereCast({from, facing}, kBeamRadius, limit, _raycastMask);
    if (!hit) return limit;

    const Vec3 muzzle = bulletSpawns.empty() ? from : bulletSpawns.front()->position();
    // Measured to the centre of what was hit, not to the point of contact, so a big collider can
    // give more than the range. With a limit of 8 and a centre 9 away the length is 8, or 9.25 on
    // something with health, as the overshoot is added after the cap.
    const float length = std::min(distance(muzzle, hit->collider->bounds().center), limit);
    return hit->object().find<HealthHandler>() ? length + kBeamOvershoot : length;
}

}  // namespace corvane
