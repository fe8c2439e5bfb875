#pragma once

#include <span>

#include "engine/render/particles/emitter_settings.h"
#include "engine/render/render_queue.h"

namespace corvane {

/// How the particles of one system get into the world.
struct ParticleSpace {
    Mat4 toWorld;
    float scale = 1;
    Color tint;
};

int quadsPerParticle(ParticleLook look);

/// Fills `corners`, which has room for `quadsPerParticle` quads for each particle.
void buildParticleQuads(std::span<const Particle> particles, const EmitterSettings& settings,
                        const ParticleSpace& space, const Viewpoint& eye, std::span<QuadVertex> corners);

}  // namespace corvane
