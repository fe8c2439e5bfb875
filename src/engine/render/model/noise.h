#pragma once

#include <cstdint>

#include "engine/core/vector.h"

namespace corvane {

/// Scrambles two numbers into a third. Models use this instead of a generator so that adding a shape never changes
/// how the others look.
std::uint32_t mixSeeds(std::uint32_t a, std::uint32_t b);

/// A value in -1..1 that depends on the arguments alone.
float signedNoise(std::uint32_t seed, std::uint32_t index);

/// An offset within the cube -1..1. Points that coincide get the same one, so a jittered hull stays closed.
Vec3 noiseOffset(std::uint32_t seed, Vec3 point);

/// A value in 0..1 that varies smoothly over about one unit.
float smoothNoise(std::uint32_t seed, Vec3 point);

}  // namespace corvane
