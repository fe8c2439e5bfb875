#include "ui/effects/particle_attractor.h"

#include "engine/scene/describe.h"

namespace corvane {

void ParticleAttractor::describe(Type<ParticleAttractor>& type) { DESCRIBE_FIELDS(type, _attractorTransform); }

void ParticleAttractor::onLateUpdate() {
    if (!_particleSystem || !_particleSystem->isPlaying()) return;
    const Vec3 goal = _particleSystem->local ? _particleSystem->object().toLocal(_attractorTransform->position())
                                             : _attractorTransform->position();
    const float step = Time::unscaledDelta();
    const std::span<Particle> particles = _particleSystem->particles();
    for (Particle& particle : particles.first(std::min<std::size_t>(particles.size(), kMostParticles))) {
        // A frame longer than what is left of a life carries the particle past the point, by as much more.
        if (particle.remainingLifetime > 0)
            particle.position += (goal - particle.position) / particle.remainingLifetime * step;
    }
}

}  // namespace corvane
