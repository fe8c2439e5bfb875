/*
 * Creates particles from emitter settings and moves them through time. A launch point and
 * direction are first drawn for a shape aimed along z, then turned to the emitter's direction and
 * given speed, size, colour and lifetime. Moving lowers the remaining lifetime but leaves expired
 * particles in place for the caller to remove. Results depend on the order of the random draws.
 */
#include "engine/render/particles/particle_motion.h"

#include <cmath>

#include "engine/core/geometry.h"

namespace corvane {
namespace {

constexpr float kGroundFriction = 0.6f;
// Kept in double, with the full turns removed before narrowing to float, so that bearings stay
// exact when the serial is large.
constexpr double kGoldenAngle = 2.3999632;
constexpr float kShortestLife = 1e-3f;

float draw(Spread spread, RandomGenerator& random) { return random.range(spread.low, spread.high); }

/// Where a particle starts and which way it flies, for a shape that is aimed along z.
Ray launchOf(const EmitterSettings& settings, RandomGenerator& random, unsigned serial) {
    switch (settings.shape) {
        case EmitterShape::sphere:
        case EmitterShape::dome: {
            Vec3 way = random.onUnitSphere();
            if (settings.shape == EmitterShape::dome) way.z = std::abs(way.z);
            // The cube root spreads starts evenly through the volume. Without it they would crowd
            // the middle; with it a draw of 0.5 lands at 0.79 of the radius.
            return {way * (settings.radius * std::cbrt(random.value())), way};
        }
        case EmitterShape::cone: {
            const Vec2 spot = random.insideUnitCircle();
            // The distance from the middle of the disc sets the tilt, so paths fan out without
            // crossing. With an angle of 25, a spot halfway out tilts by 12.5 degrees.
            const float tilt = settings.angle * kDegToRad * spot.length();
            const Vec3 way = Vec3::fromXY(spot.normalized() * std::sin(tilt), std::cos(tilt));
            return {Vec3::fromXY(spot * settings.radius) + way * (settings.length * random.value()), way};
        }
        case EmitterShape::circle: {
            // Steps of the golden angle fill a circle evenly, where chance would leave gaps.
            const auto bearing = static_cast<float>(std::fmod(serial * kGoldenAngle, 2 * kPi));
            const Vec3 way{std::cos(bearing), std::sin(bearing), 0};
            return {way * settings.radius, way};
        }
        case EmitterShape::box: break;
    }
    return {};
}

}  // namespace

Quat aimOf(const EmitterSettings& settings) { return Quat::fromTo(Vec3::forward(), settings.direction); }

Particle makeParticle(const EmitterSettings& settings, const Quat& aim, RandomGenerator& random, unsigned serial) {
    const Ray launch = launchOf(settings, random, serial);
    // The initialisers run in the order written. Reordering the fields would change what a given
    // seed produces.
    Particle particle{.position = settings.offset + aim * launch.origin,
                      .velocity = aim * launch.direction * draw(settings.speed, random),
                      .color = settings.color * settings.colorVariety.evaluate(random.value()),
                      .size = draw(settings.size, random) * settings.sizeMultiplier,
                      .angle = random.range(0.f, 360.f),
                      .spin = draw(settings.spin, random) * (random.chance(0.5f) ? 1 : -1),
                      .lifetime = std::max(draw(settings.lifetime, random), kShortestLife)};
    particle.remainingLifetime = particle.lifetime;
    if (settings.shape == EmitterShape::box) {
        // Added after the aim is applied, so the box stays square to the emitter's own axes and
        // `direction` turns just the flight.
        for (const int axis : {0, 1, 2}) particle.position[axis] += settings.box[axis] * (random.value() - 0.5f);
    }
    return particle;
}

void moveParticles(std::span<Particle> particles, const EmitterSettings& settings, Vec3 down, float seconds) {
    const Vec3 pull = down * (settings.gravity * seconds);
    // Dividing keeps the factor above 0 for any step length when drag is not negative, where
    // subtracting could reverse the motion. A drag of 2 over 0.05 seconds keeps 0.91.
    const float kept = 1 / (1 + settings.drag * seconds);
    // The ground is y = 0 in the world, which means nothing in an object's own space.
    const bool bounces = settings.bounce >= 0 && !settings.local;
    for (Particle& particle : particles) {
        particle.remainingLifetime -= seconds;
        // The velocity changes first and the new one moves the particle, so gravity counts from
        // the first step on.
        particle.velocity = (particle.velocity + pull) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        if (bounces && particle.position.y < 0 && particle.velocity.y < 0) {
            particle.position.y = 0;
            // With a bounce of 0.5, falling at 4 becomes rising at 2, while the sideways speed
            // drops to 60%.
            particle.velocity *= Vec3{kGroundFriction, -settings.bounce, kGroundFriction};
            particle.spin *= kGroundFriction;
        }
    }
}

}  // namespace corvane
