/*
 * Keeps one inactive copy of an impact effect and moves it to each hit. The copy is made without
 * the projectile as its parent, so it can play on after the projectile is switched off, and
 * discard has to destroy it separately.
 */
#include "combat/projectiles/hit_effect.h"

#include "engine/render/particles/particle_system.h"
#include "engine/scene/templates.h"

namespace corvane {

HitEffect::HitEffect(Ref<ParticleSystem> prefab) {
    if (!prefab) return;
    instance = instantiate(prefab);
    instance->object().setActive(false);
}

void HitEffect::showAt(Vec3 position) const {
    if (!instance) return;
    instance->object().setPosition(position);
    instance->object().setActive(true);
    instance->play();
}

void HitEffect::tint(Color color) const {
    if (!instance) return;
    const auto recolor = [&](ParticleSystem& system) { system.color = color.withAlpha(system.color.a); };
    recolor(*instance);
    for (const SceneObject* child : instance->object().childrenInPlace()) {
        if (const Ref<ParticleSystem> system = child->find<ParticleSystem>()) recolor(*system);
    }
}

void HitEffect::discard() {
    if (instance) destroy(instance->object());
}

}  // namespace corvane
