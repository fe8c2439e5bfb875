#include "ui/effects/unscaled_time_particle.h"

#include "engine/render/particles/particle_system.h"
#include "engine/scene/scenes.h"

namespace corvane {
namespace {

/// Seeds from the time in the scene, so that copies made at different moments differ.
constexpr float kSeedsPerSecond = 17;

}  // namespace

void UnscaledTimeParticle::onCreate() {
    particles = find<ParticleSystem>();
    particles->setSeed(static_cast<std::uint32_t>(roundToInt(Scenes::timeSinceLoad() * kSeedsPerSecond)));
}

void UnscaledTimeParticle::onUpdate() {
    if (Time::scale() < kStoppedScale) particles->simulate(Time::unscaledDelta());
}

}  // namespace corvane
