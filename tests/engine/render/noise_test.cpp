#include "engine/render/model/noise.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/maths.h"

namespace corvane {
namespace {

/// The noise as first written: every corner of the cell, each seeded from its rounded coordinates.
float eightCornerNoise(std::uint32_t seed, Vec3 point) {
    const Vec3 low{std::floor(point.x), std::floor(point.y), std::floor(point.z)};
    const Vec3 share{smoothStep(0, 1, point.x - low.x), smoothStep(0, 1, point.y - low.y),
                     smoothStep(0, 1, point.z - low.z)};
    float sum = 0;
    for (const float x : {0.f, 1.f}) {
        for (const float y : {0.f, 1.f}) {
            for (const float z : {0.f, 1.f}) {
                std::uint32_t cell = seed;
                for (const float coordinate : {low.x + x, low.y + y, low.z + z})
                    cell = mixSeeds(cell, static_cast<std::uint32_t>(std::lround(coordinate)));
                sum += std::abs((1 - x - share.x) * (1 - y - share.y) * (1 - z - share.z)) * signedNoise(cell, 0);
            }
        }
    }
    return sum * 0.5f + 0.5f;
}

// Every map's patches of colour come from this noise, so a quicker sum must not change a single bit of it.
TEST(SmoothNoise, GivesTheSameBitsAsTheSumOverAllEightCorners) {
    for (int step = 0; step < 2000; ++step) {
        const float t = static_cast<float>(step);
        const Vec3 inSpace{std::sin(t) * 40, std::cos(t * 0.7f) * 25 - 3, t * 0.05f - 30};
        for (const Vec3 point : {inSpace, inSpace.withY(0), Vec3{std::round(inSpace.x), 0, inSpace.z}}) {
            EXPECT_EQ(smoothNoise(7, point), eightCornerNoise(7, point)) << point.x << " " << point.y << " " << point.z;
        }
    }
}

}  // namespace
}  // namespace corvane
