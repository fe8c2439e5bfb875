#include "engine/core/curve.h"

#include <algorithm>

namespace corvane {
namespace {

/// The two keys around a time and the fraction of the way between them. Outside the keys both are the nearest one.
struct Segment {
    std::size_t from, to;
    float fraction;
};

template <typename Key>
Segment segmentAt(const std::vector<Key>& keys, float time) {
    const std::size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
    if (next == 0) return {0, 0, 0};
    if (next == keys.size()) return {next - 1, next - 1, 0};
    return {next - 1, next, inverseLerp(keys[next - 1].time, keys[next].time, time)};
}

}  // namespace

Curve::Curve(std::vector<Key> keys, Interpolation interpolation) : points(std::move(keys)), mode(interpolation) {
    std::ranges::stable_sort(points, {}, &Key::time);
}

float Curve::evaluate(float time) const {
    if (empty()) return 0;
    const auto [from, to, t] = segmentAt(points, time);
    const Key &first = points[from], &second = points[to];
    if (mode == Interpolation::Stepped || from == to) return first.value;
    if (mode == Interpolation::Linear) return lerp(first.value, second.value, t);

    const float bend = t * (1 - t) * ((1 - t) * slopeAt(from) - t * slopeAt(to));
    return smoothStep(first.value, second.value, t) + bend * (second.time - first.time);
}

/// The harmonic mean of the slopes on either side, which is gentle enough to rule out overshooting.
float Curve::slopeAt(std::size_t index) const {
    if (index == 0 || index + 1 == points.size()) return 0;
    const Key &before = points[index - 1], &key = points[index], &after = points[index + 1];
    const float riseIn = key.value - before.value, riseOut = after.value - key.value;
    if (riseIn * riseOut <= 0) return 0;
    return 2 / ((key.time - before.time) / riseIn + (after.time - key.time) / riseOut);
}

Gradient::Gradient(std::vector<Key> keys) : points(std::move(keys)) {
    std::ranges::stable_sort(points, {}, &Key::time);
}

Color Gradient::evaluate(float time) const {
    if (empty()) return Color::white();
    const auto [from, to, t] = segmentAt(points, time);
    return lerp(points[from].color, points[to].color, t);
}

}  // namespace corvane
