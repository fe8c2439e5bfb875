/*
 * Rewinds a particle system to time zero, finding it on first use, and clears a trail where there
 * is one.
 */
#include "ui/effects/effect_resets.h"

#include "engine/render/particles/particle_system.h"
#include "engine/render/trail_renderer.h"

namespace corvane {

void ResetParticleSystem::reset() {
    if (!particles) particles = find<ParticleSystem>();
    particles->setTime(0);
}

void ResetTrailRendererOnEnable::ClearRenderer() {
    if (const Ref<TrailRenderer> trail = find<TrailRenderer>()) trail->clear();
}

}  // namespace corvane
