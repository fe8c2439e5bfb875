#pragma once

#include <span>

#include "engine/core/random.h"
#include "engine/render/particles/emitter_settings.h"

namespace corvane {

/// A new particle in the emitter's own space. `serial` counts the emitter's particles; `aim` is `aimOf(settings)`,
/// which the emitter keeps, since it changes only with the direction.
Particle makeParticle(const EmitterSettings& settings, const Quat& aim, RandomGenerator& random, unsigned serial);
/// Turns the shapes, which are aimed along z, to the emitter's direction.
Quat aimOf(const EmitterSettings& settings);

/// Ages and moves particles. `down` is the pull of a gravity of 1, in the particles' space.
void moveParticles(std::span<Particle> particles, const EmitterSettings& settings, Vec3 down, float seconds);

}  // namespace corvane
