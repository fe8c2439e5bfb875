#include "engine/render/model/noise.h"

#include <cmath>

namespace corvane {
namespace {

constexpr float kWeldsPerUnit = 500;

std::uint32_t cellSeed(std::uint32_t seed, Vec3 cell) {
    for (const float coordinate : {cell.x, cell.y, cell.z}) {
        seed = mixSeeds(seed, static_cast<std::uint32_t>(std::lround(coordinate)));
    }
    return seed;
}

}  // namespace

std::uint32_t mixSeeds(std::uint32_t a, std::uint32_t b) {
    std::uint32_t bits = a * 0x9E3779B1u + b + 0x7F4A7C15u;
    bits = (bits ^ (bits >> 16)) * 0x85EBCA6Bu;
    bits = (bits ^ (bits >> 13)) * 0xC2B2AE35u;
    return bits ^ (bits >> 16);
}

float signedNoise(std::uint32_t seed, std::uint32_t index) {
    return static_cast<float>(mixSeeds(seed, index) >> 8) / (1 << 23) - 1;
}

Vec3 noiseOffset(std::uint32_t seed, Vec3 point) {
    const std::uint32_t cell = cellSeed(seed, point * kWeldsPerUnit);
    return {signedNoise(cell, 0), signedNoise(cell, 1), signedNoise(cell, 2)};
}

float smoothNoise(std::uint32_t seed, Vec3 point) {
    const Vec3 low{std::floor(point.x), std::floor(point.y), std::floor(point.z)};
    const Vec3 share{smoothStep(0, 1, point.x - low.x), smoothStep(0, 1, point.y - low.y),
                     smoothStep(0, 1, point.z - low.z)};
    // On a plane through whole numbers, such as the ground, the far corners along that axis weigh nothing.
    const auto cornersAlong = [](float axisShare) { return axisShare == 0 ? 1 : 2; };
    // The corners are whole numbers, which need no rounding; their seeds are mixed as cellSeed mixes them, one axis
    // at a time, so that corners share the axes they have in common.
    const auto whole = [](float corner) { return static_cast<std::uint32_t>(static_cast<std::int64_t>(corner)); };
    float sum = 0;
    for (int i = 0; i < cornersAlong(share.x); ++i) {
        const float x = static_cast<float>(i);
        const std::uint32_t seedX = mixSeeds(seed, whole(low.x + x));
        for (int j = 0; j < cornersAlong(share.y); ++j) {
            const float y = static_cast<float>(j);
            const std::uint32_t seedY = mixSeeds(seedX, whole(low.y + y));
            for (int k = 0; k < cornersAlong(share.z); ++k) {
                const float z = static_cast<float>(k);
                const float weight = std::abs((1 - x - share.x) * (1 - y - share.y) * (1 - z - share.z));
                sum += weight * signedNoise(mixSeeds(seedY, whole(low.z + z)), 0);
            }
        }
    }
    return sum * 0.5f + 0.5f;
}

}  // namespace corvane
