#pragma once

#include "engine/core/curve.h"
#include "engine/core/enum.h"
#include "engine/core/vector.h"

namespace corvane {

class DataNode;

/// glow: a soft light. flare: a four-pointed star. spark: a streak along its motion. ring: a thin circle. These four
/// add light. puff: a faceted ball of smoke or fire. haze: soft smoke. chunk: a tumbling solid shard.
CORVANE_ENUM(ParticleLook, glow, flare, spark, ring, puff, haze, chunk);

/// Where particles start and which way they fly. A dome, cone, circle or box is aimed by `direction`.
CORVANE_ENUM(EmitterShape, sphere, dome, cone, circle, box);

/// What happens to the object once its particles, and those of all below it, have played out.
CORVANE_ENUM(WhenDone, keep, deactivate, destroy);

/// Each particle draws a value between the two ends. In content: a number, or `[low, high]`.
struct Spread {
    Spread(float value = 0) : low(value), high(value) {}
    Spread(float from, float to) : low(from), high(to) {}

    static Spread fromData(const DataNode& node);
    DataNode toData() const;

    float low;
    float high;
};

/// What a particle system emits. The game may change any of it in play; docs/particles.md has examples.
struct EmitterSettings {
    ParticleLook look = ParticleLook::glow;
    /// Lies on the ground plane instead of facing the eye.
    bool flat = false;
    /// Covers what is behind instead of adding light, which keeps a colour strong on bright ground.
    bool solid = false;

    /// Seconds of emission, after `delay`.
    float duration = 1;
    float delay = 0;
    bool loop = false;
    /// Particles at the start of each loop, each second, and for each unit that the object moves.
    int burst = 0;
    float rate = 0;
    float perUnit = 0;
    int maxParticles = 250;

    EmitterShape shape = EmitterShape::sphere;
    Vec3 direction = Vec3::forward();
    Vec3 offset;
    float radius = 0;
    /// Between a cone's axis and its edge.
    float angle = 25;
    /// Particles start anywhere along this length of a cone.
    float length = 0;
    Vec3 box{1, 1, 1};
    /// Particles ride along with the object instead of staying behind in the world.
    bool local = false;

    Spread lifetime = 1;
    Spread speed;
    Spread size = 1;
    float sizeMultiplier = 1;
    /// Degrees a second, either way round.
    Spread spin;
    Color color;
    /// When it has keys, each particle's colour is multiplied by a random point of it.
    Gradient colorVariety;

    /// Downward acceleration; negative rises.
    float gravity = 0;
    /// The share of its speed that a particle loses each second, roughly.
    float drag = 0;
    /// The share of its speed that a particle keeps when it hits the ground; negative falls through.
    float bounce = -1;
    /// A spark is as long as the way it covers in this many seconds, on top of its size.
    float stretch = 0.04f;

    /// These multiply the colour and size as a particle's age runs from 0 to 1.
    Gradient colorOverLife;
    Curve sizeOverLife;
    /// The shares of its life over which a particle appears and vanishes. Puffs and chunks do so by size.
    float fadeIn = 0;
    float fadeOut = 0.5f;
};

struct Particle {
    /// In the world, or in the object's space for a `local` system.
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size = 1;
    float angle = 0;
    float spin = 0;
    float lifetime = 1;
    float remainingLifetime = 1;

    /// From 0 at birth to 1.
    float age() const { return clamp01(1 - remainingLifetime / lifetime); }
};

}  // namespace corvane
