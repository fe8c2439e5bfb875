#pragma once

#include <array>
#include <cmath>

#include "engine/render/mesh.h"

namespace corvane {

/// Unlike Vec3::normalized this keeps the direction of very short vectors, such as those of tiny triangles.
inline Vec3 unitOrUp(Vec3 vector) {
    const float length = vector.length();
    return length > 0 ? vector / length : Vec3::up();
}

/// Moves vertices by a matrix that may mirror or scale unevenly.
class VertexTransform {
public:
    explicit VertexTransform(const Mat4& matrix)
        : _points(matrix), _normals(matrix.inverse().transposed()), _mirrors(matrix.determinant() < 0) {}

    Vertex operator()(Vertex vertex) const {
        vertex.position = _points.point(vertex.position);
        vertex.normal = unitOrUp(_normals.direction(vertex.normal));
        return vertex;
    }

    /// The order in which to take a triangle's corners so that its front stays outside.
    std::array<std::uint32_t, 3> cornerOrder() const { return {0, _mirrors ? 2u : 1u, _mirrors ? 1u : 2u}; }

private:
    Mat4 _points;
    Mat4 _normals;
    bool _mirrors;
};

}  // namespace corvane
