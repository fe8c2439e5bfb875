#pragma once

#include <vector>

#include "engine/core/color.h"

namespace corvane {

/// A value over time, given by keys. It holds its first and last value outside them, and is 0 with no keys.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        bool operator==(const Key&) const = default;
    };
    /// `Smooth` eases out of the first key and into the last, and never overshoots a key.
    enum class Interpolation { Linear, Smooth, Stepped };

    Curve() = default;
    /// The keys may come in any order. Two at the same time make a jump.
    explicit Curve(std::vector<Key> keys, Interpolation interpolation = Interpolation::Linear);
    static Curve constant(float value) { return Curve({Key{0, value}}); }
    static Curve linear(float from, float to) { return Curve({Key{0, from}, Key{1, to}}); }

    float evaluate(float time) const;
    const std::vector<Key>& keys() const { return points; }
    Interpolation interpolation() const { return mode; }
    bool empty() const { return points.empty(); }
    /// The time of the last key.
    float endTime() const { return empty() ? 0 : points.back().time; }

    bool operator==(const Curve&) const = default;

private:
    float slopeAt(std::size_t index) const;

    std::vector<Key> points;
    Interpolation mode = Interpolation::Linear;
};

/// A colour over time. It holds its first and last colour outside the keys, and is white with no keys.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
        bool operator==(const Key&) const = default;
    };

    Gradient() = default;
    explicit Gradient(std::vector<Key> keys);

    Color evaluate(float time) const;
    const std::vector<Key>& keys() const { return points; }
    bool empty() const { return points.empty(); }

    bool operator==(const Gradient&) const = default;

private:
    std::vector<Key> points;
};

}  // namespace corvane
