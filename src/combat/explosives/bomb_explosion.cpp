/*
 * Swells and shrinks an object until its time is up, then shows the explosion prepared at the
 * start, plays a sound and destroys the object.
 */
#include "combat/explosives/bomb_explosion.h"

#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "shell/audio/audio_manager.h"

namespace corvane {

namespace {

constexpr float kThrobDepth = 0.125f;
constexpr float kThrobsPerSecond = 1.5f;

}  // namespace

void BombExplosion::describe(Type<BombExplosion>& type) { DESCRIBE_FIELDS(type, explodeDelay); }

void BombExplosion::setExplodeDelay(float delay) {
    explodeDelay = delay;
    explodeTime = Time::now() + delay;
}

void BombExplosion::onStart() {
    // Restarts the count, so a delay set earlier runs from here.
    setExplodeDelay(explodeDelay);
    // Placed beside the bomb, not under it, so that it outlives the bomb's destruction.
    explosion = instantiate(loadTemplate("Prefabs/Particles/ScaleableExplosion"), object().parent());
    explosion->setPosition(object().position());
    explosion->setActive(false);
}

void BombExplosion::onUpdate() {
    if (Time::now() > explodeTime) return burst();
    // Swings between 0.875 and 1.125, one and a half times a second.
    const float width = 1 + kThrobDepth * std::sin(2 * kPi * kThrobsPerSecond * Time::now());
    object().setLocalScale({width, 1, width});
}

void BombExplosion::burst() {
    setActiveIfAny(explosion, true);
    playSound(SoundIds::SOUND_EXPLOSION);
    destroy(object());
}

}  // namespace corvane
