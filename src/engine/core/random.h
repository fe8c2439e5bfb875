#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/core/quat.h"
#include "engine/core/vector.h"

namespace corvane {

/// A small generator (SplitMix64) that gives the same numbers on every machine and mixes neighbouring seeds well.
/// Copy it to save its state. Particles, sounds and anything else that must not disturb the game's luck own one.
class RandomGenerator {
public:
    constexpr RandomGenerator() = default;
    constexpr explicit RandomGenerator(std::uint64_t seed) : state(seed) {}

    std::uint64_t next();
    /// 0..1, both included.
    float value();
    /// Excludes `high`. An empty range gives `low`.
    int range(int low, int high);
    /// Includes both ends, which may come in either order.
    float range(float low, float high);
    bool chance(float probability);

    Vec2 onUnitCircle();
    Vec2 insideUnitCircle();
    Vec3 onUnitSphere();
    Vec3 insideUnitSphere();
    Quat rotation();

    /// One of the items. Throws if there are none.
    template <typename Items>
    decltype(auto) pick(Items& items) {
        if (std::empty(items)) throw std::out_of_range("Cannot pick from an empty list");
        return items[range(0, static_cast<int>(std::size(items)))];
    }

    /// Like `pick`, but the item leaves the list. The others keep their order.
    template <typename Items>
    auto take(Items& items) {
        auto& chosen = pick(items);
        auto item = std::move(chosen);
        items.erase(items.begin() + (&chosen - items.data()));
        return item;
    }

    template <typename Items>
    void shuffle(Items& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[range(0, i + 1)]);
    }

private:
    std::uint64_t state = 0;
};

/// The one generator behind all gameplay: the same seed gives the same run.
class Random {
public:
    static RandomGenerator& generator();
    static void seed(std::int64_t seed) { generator() = RandomGenerator(static_cast<std::uint64_t>(seed)); }

    static float value() { return generator().value(); }
    static int range(int low, int high) { return generator().range(low, high); }
    static float range(float low, float high) { return generator().range(low, high); }
    static bool chance(float probability) { return generator().chance(probability); }
    static Vec2 onUnitCircle() { return generator().onUnitCircle(); }
    static Vec2 insideUnitCircle() { return generator().insideUnitCircle(); }
    static Vec3 onUnitSphere() { return generator().onUnitSphere(); }
    static Vec3 insideUnitSphere() { return generator().insideUnitSphere(); }
    static Quat rotation() { return generator().rotation(); }

    template <typename Items>
    static decltype(auto) pick(Items& items) {
        return generator().pick(items);
    }
    template <typename Items>
    static auto take(Items& items) {
        return generator().take(items);
    }
    template <typename Items>
    static void shuffle(Items& items) {
        generator().shuffle(items);
    }
};

}  // namespace corvane
