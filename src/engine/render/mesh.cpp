/*
 * Keeps vertices, indices and sub-meshes consistent while geometry is replaced or added, and works
 * out bounds, bone count and glow spots when they are first asked for. Additions go to the end of
 * the index list, after which growLastSubMesh() stretches the last sub-mesh over them. Changes to
 * the geometry then call forgetDerivedData(), so that the cached values are computed afresh.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/render/glow_spots.h"
#include "engine/render/vertex_transform.h"

namespace corvane {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    setGeometry(std::move(vertices), std::move(indices));
}

void Mesh::setGeometry(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices,
                       std::vector<SubMesh> subMeshes) {
    const auto namesNoVertex = [&](std::uint32_t index) { return index >= vertices.size(); };
    // The sum is taken in std::size_t because 32 bits could wrap: 4294967295 + 3 would become 2
    // and pass.
    const auto overruns = [&](const SubMesh& part) {
        return std::size_t{part.firstIndex} + part.indexCount > indices.size() || part.indexCount % 3 != 0;
    };
    // All checks run before the first move, so a throw leaves the mesh as it was.
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, namesNoVertex) ||
        std::ranges::any_of(subMeshes, overruns)) {
        throw std::invalid_argument("The triangles of the mesh '" + name() + "' do not fit its vertices");
    }
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    _subMeshes = std::move(subMeshes);
    _hasOwnBounds = false;
    if (_subMeshes.empty()) growLastSubMesh();
    forgetDerivedData();
}

void Mesh::setIndices(std::vector<std::uint32_t> indices) {
    // setGeometry() drops a box that was set by hand, but here the vertices stay, so the box is
    // kept too.
    const bool hadOwnBounds = _hasOwnBounds;
    setGeometry(_vertices, std::move(indices));
    _hasOwnBounds = hadOwnBounds;
}

void Mesh::clear() { setGeometry({}, {}); }

void Mesh::addTriangle(Vec3 a, Vec3 b, Vec3 c, const Vertex& style) {
    // Copied first, since `style` may refer to one of this mesh's own vertices, which push_back
    // can move.
    Vertex corner = style;
    corner.normal = unitOrUp(cross(b - a, c - a));
    for (const Vec3 position : {a, b, c}) {
        corner.position = position;
        _indices.push_back(static_cast<std::uint32_t>(_vertices.size()));
        _vertices.push_back(corner);
    }
    growLastSubMesh();
    forgetDerivedData();
}

void Mesh::append(const Mesh& source, const Mat4& transform, int subMesh) {
    // Reading from the vectors that are being extended would break when they reallocate, so a copy
    // serves as the source.
    if (&source == this) return append(Mesh(source), transform, subMesh);

    const SubMesh part = subMesh == kAllSubMeshes ? SubMesh{0, static_cast<std::uint32_t>(source._indices.size())}
                                                  : source._subMeshes.at(subMesh);
    const VertexTransform move(transform);
    constexpr std::uint32_t kNotCopied = std::numeric_limits<std::uint32_t>::max();
    // Maps each source vertex to its copy, so that shared vertices stay shared and unused ones are
    // left behind. With 10 vertices here already and an unchanged corner order, the indices 0, 1,
    // 3, 0, 3, 2 become 10, 11, 12, 10, 12, 13.
    std::vector<std::uint32_t> copyOf(source._vertices.size(), kNotCopied);
    for (std::uint32_t first = part.firstIndex; first < part.firstIndex + part.indexCount; first += 3) {
        for (const std::uint32_t corner : move.cornerOrder()) {
            const std::uint32_t index = source._indices[first + corner];
            if (copyOf[index] == kNotCopied) {
                copyOf[index] = static_cast<std::uint32_t>(_vertices.size());
                _vertices.push_back(move(source._vertices[index]));
            }
            _indices.push_back(copyOf[index]);
        }
    }
    growLastSubMesh();
    forgetDerivedData();
}

void Mesh::beginSubMesh() {
    // Calling this twice in a row leaves no empty sub-mesh in between.
    if (!_subMeshes.empty() && _subMeshes.back().indexCount == 0) return;
    _subMeshes.push_back({static_cast<std::uint32_t>(_indices.size()), 0});
}

void Mesh::recalculateNormals() {
    for (Vertex& vertex : _vertices) vertex.normal = {};
    for (std::size_t first = 0; first < _indices.size(); first += 3) {
        Vertex& a = _vertices[_indices[first]];
        Vertex& b = _vertices[_indices[first + 1]];
        Vertex& c = _vertices[_indices[first + 2]];
        // Left at its full length, which is twice the triangle's area, so large triangles count
        // for more in the mean.
        const Vec3 weightedNormal = cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += weightedNormal;
    }
    for (Vertex& vertex : _vertices) vertex.normal = unitOrUp(vertex.normal);
    forgetDerivedData();
}

void Mesh::setBounds(const Bounds& bounds) {
    _ownBounds = bounds;
    _hasOwnBounds = true;
}

std::span<const GlowSpot> Mesh::glowSpots() const {
    // The span points into the cache and is outdated once the geometry changes and the spots are
    // searched again.
    if (!std::exchange(_glowSpotsAreCurrent, true)) _glowSpots = findGlowSpots(*this);
    return _glowSpots;
}

void Mesh::copyFrom(const Asset& original) {
    Asset::copyFrom(original);
    const auto& source = static_cast<const Mesh&>(original);
    setGeometry(source._vertices, source._indices, source._subMeshes);
    // Comes after setGeometry(), which clears the flag for a box of its own.
    if (source._hasOwnBounds) setBounds(source._ownBounds);
}

const Mesh::Summary& Mesh::summary() const {
    if (std::exchange(_summaryIsCurrent, true)) return _summary;

    _summary = {};
    // Starting at a vertex rather than at zero keeps the origin out of the box. A mesh without
    // vertices gets an empty box at the origin.
    Vec3 low = _vertices.empty() ? Vec3{} : _vertices.front().position;
    Vec3 high = low;
    for (const Vertex& vertex : _vertices) {
        low = componentMin(low, vertex.position);
        high = componentMax(high, vertex.position);
        _summary.boneCount = std::max(_summary.boneCount, vertex.bone + 1);
    }
    _summary.bounds = Bounds::fromMinMax(low, high);
    return _summary;
}

void Mesh::growLastSubMesh() {
    if (_subMeshes.empty()) _subMeshes.emplace_back();
    // The last sub-mesh always reaches to the end of the indices: if it starts at 6 and there are
    // now 9, it holds 3.
    _subMeshes.back().indexCount = static_cast<std::uint32_t>(_indices.size()) - _subMeshes.back().firstIndex;
}

void Mesh::forgetDerivedData() {
    _summaryIsCurrent = _glowSpotsAreCurrent = false;
    _gpu = {};
}

}  // namespace corvane
