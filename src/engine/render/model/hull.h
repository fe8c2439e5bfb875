#pragma once

#include <span>
#include <vector>

#include "engine/core/vector.h"

namespace corvane {

/// A triangle of a hull. cross(b - a, c - a) points outwards.
struct HullTriangle {
    Vec3 corners[3];
    int facet = 0;    ///< Triangles of one flat face share this, and so their shade.
    int band = 0;     ///< Which segment of the shape's length the triangle is in.
    float along = 0;  ///< Where along the shape's length the facet lies, from 0 to 1.
};

/// A closed loop of points, running clockwise when seen from the far end of the shape.
using Ring = std::vector<Vec3>;

/// The uncoloured skin of one shape.
class Hull {
public:
    /// Joins each ring to the next. All must have as many points; points that coincide cost no triangles.
    void addLoft(std::span<const Ring> rings);

    /// Closes the first and last ring, which need not be convex.
    void addCaps(std::span<const Ring> rings);

    void addTriangle(Vec3 a, Vec3 b, Vec3 c);

    /// Turns the hull inside out, to make up for a reflection.
    void flip();

    template <class Move>
    void movePoints(Move move) {
        for (HullTriangle& triangle : faces) {
            for (Vec3& corner : triangle.corners) corner = move(corner);
        }
    }

    std::span<const HullTriangle> triangles() const { return faces; }

private:
    void addPolygon(Ring corners, int band, float along);
    void addToFacet(Vec3 a, Vec3 b, Vec3 c, int band, float along);

    std::vector<HullTriangle> faces;
    int facetCount = 0;
};

}  // namespace corvane
