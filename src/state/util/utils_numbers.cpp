/*
 * Supplies the numeric side of `Utils`: a generator of its own, weighted and averaged draws from
 * the engine's `Random`, and small geometry and rounding formulas. The own generator keeps its
 * seed in the run state and advances it with each draw, so equal non-zero seeds give equal
 * sequences. The draws from `Random` leave that seed alone.
 */
#include <numeric>

#include "engine/core/run_state.h"
#include "state/utils.h"

namespace corvane {
namespace {

constexpr float kSeedPerSecond = 12345;
constexpr std::uint32_t kMultiplier = 1103515245;
constexpr std::uint32_t kIncrement = 12345;
constexpr int kLargestDraw = std::numeric_limits<int>::max();

/// One less the length of a frame at 30 frames a second.
constexpr float kSmoothingBase = 0.96666664f;

struct OwnGenerator {
    std::uint32_t _randSeed = 0;
};

}  // namespace

void Utils::setRandomSeed(std::uint32_t seed) { runState<OwnGenerator>()._randSeed = seed; }

int Utils::random(int range) {
    std::uint32_t& seed = runState<OwnGenerator>()._randSeed;
    // 0 stands for "not seeded", so it is replaced before the step; at game time 0 it stays 0 and
    // the step still moves it on.
    if (seed == 0) seed = static_cast<std::uint32_t>(toInt64(Time::now() * kSeedPerSecond));
    seed = seed * kMultiplier + kIncrement;
    // The mask clears the top bit, so the cast cannot give a negative number. Seed 1 steps to
    // 1103527590, which gives 0 for a range of 10.
    return range == 0 ? 0 : static_cast<int>(seed & kLargestDraw) % range;
}

float Utils::random(float range) { return static_cast<float>(random(kLargestDraw)) * 0x1p-31f * range; }

int Utils::WeightedRandom(const std::vector<int>& weights) {
    const int drawn = Random::range(0, std::accumulate(weights.begin(), weights.end(), 0));
    int before = 0;
    for (int i = 0; i < std::ssize(weights); ++i) {
        // Each index owns a span as long as its weight. With weights 2, 0 and 3, a draw of 2
        // passes the empty span of index 1 and gives index 2.
        if (drawn >= before && drawn < before + weights[i]) return i;
        before += weights[i];
    }
    return 0;
}

int Utils::PickRandomIndex(const std::vector<float>& frequenciesList) {
    const float drawn = Random::range(0.0f, std::accumulate(frequenciesList.begin(), frequenciesList.end(), 0.0f));
    float total = 0;
    for (int i = 0; i < std::ssize(frequenciesList); ++i) {
        // Without this, a draw of exactly 0 would pick a first entry that has no weight.
        if (frequenciesList[i] <= 0) continue;
        total += frequenciesList[i];
        if (total >= drawn) return i;
    }
    return 0;
}

float Utils::SmoothedRandomDeviation(float mean, float deviation, int smoothing) {
    const float spread = clamp01(deviation) * mean;
    const int draws = std::max(smoothing, 1);
    float total = 0;
    for (int i = 0; i < draws; ++i) total += Random::range(mean - spread, mean + spread);
    return total / static_cast<float>(draws);
}

std::vector<Vec3> Utils::getCirclePoints(Vec3 center, float radius, int points) {
    std::vector<Vec3> circle;
    for (int i = 0; i <= points; ++i) {
        // The last point takes yaw 0 instead of 360, so it equals the first without rounding
        // error; this also avoids dividing by zero when `points` is 0.
        const float yaw = i == points ? 0 : static_cast<float>(i) / static_cast<float>(points) * 360;
        circle.push_back(center + Quat::angleAxis(yaw, Vec3::up()) * Vec3::forward() * radius);
    }
    return circle;
}

bool Utils::Intersect(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && a.xMax() > b.x && a.y < b.yMax() && a.yMax() > b.y;
}

float Utils::ScaleValue(float x, float a, float b, float c, float d) {
    return c == d ? c : (x - a) / (b - a) * (d - c) + c;
}

float Utils::roundFloat(float value, float precision) {
    // `precision` becomes a whole number of steps per unit: 0.25 gives 4, so 1.3 turns into 5.2,
    // then 5, then 1.25.
    const float stepsPerUnit = roundHalfEven(1 / precision);
    return roundHalfEven(value * stepsPerUnit) / stepsPerUnit;
}

float Utils::DeltaLerp() { return Time::delta() + kSmoothingBase; }

float Utils::UnscaledDeltaLerp() { return Time::unscaledDelta() + kSmoothingBase; }

}  // namespace corvane
