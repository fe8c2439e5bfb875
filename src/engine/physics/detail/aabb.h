#pragma once

#include <LinearMath/btVector3.h>

namespace corvane::physics {

/// An axis-aligned box by its corners.
struct Aabb {
    btVector3 low{0, 0, 0};
    btVector3 high{0, 0, 0};

    static Aabb around(const btVector3& centre, const btVector3& extents) {
        return {centre - extents, centre + extents};
    }

    btVector3 centre() const { return (low + high) * 0.5f; }
    btVector3 extents() const { return (high - low) * 0.5f; }
    Aabb grown(const btVector3& by) const { return {low - by, high + by}; }
    Aabb grown(float by) const { return grown({by, by, by}); }
    Aabb shifted(const btVector3& by) const { return {low + by, high + by}; }

    Aabb joined(const Aabb& other) const {
        Aabb result = *this;
        result.low.setMin(other.low);
        result.high.setMax(other.high);
        return result;
    }

    /// Half the surface, which is how likely a query is to meet the box.
    float cost() const {
        const btVector3 size = high - low;
        return size.x() * size.y() + size.y() * size.z() + size.z() * size.x();
    }

    bool overlaps(const Aabb& other) const {
        return low.x() <= other.high.x() && high.x() >= other.low.x() && low.z() <= other.high.z() &&
               high.z() >= other.low.z() && low.y() <= other.high.y() && high.y() >= other.low.y();
    }

    bool contains(const Aabb& other) const {
        return low.x() <= other.low.x() && high.x() >= other.high.x() && low.z() <= other.low.z() &&
               high.z() >= other.high.z() && low.y() <= other.low.y() && high.y() >= other.high.y();
    }
};

/// A box that travels along a line, ready to be tested against many others.
class AabbPath {
public:
    AabbPath(const Aabb& start, const btVector3& direction) : origin(start.centre()), extents(start.extents()) {
        // Large but finite, so that a zero distance times it is not NaN.
        constexpr float kParallel = 1e18f;
        for (int axis = 0; axis < 3; ++axis) {
            inverse[axis] = btFabs(direction[axis]) > 1 / kParallel ? 1 / direction[axis] : kParallel;
        }
    }

    struct Span {
        float enter;
        float leave;
        bool isEmpty() const { return !(enter <= leave); }
    };

    /// The stretch of the first `length` units over which the travelling box overlaps `box`.
    Span through(const Aabb& box, float length) const {
        const btVector3 toLow = (box.low - extents - origin) * inverse;
        const btVector3 toHigh = (box.high + extents - origin) * inverse;
        Span span{0, length};
        for (int axis = 0; axis < 3; ++axis) {
            span.enter = btMax(span.enter, btMin(toLow[axis], toHigh[axis]));
            span.leave = btMin(span.leave, btMax(toLow[axis], toHigh[axis]));
        }
        return span;
    }

private:
    btVector3 origin;
    btVector3 extents;
    btVector3 inverse{0, 0, 0};
};

}  // namespace corvane::physics
