#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/mat4.h"
#include "engine/data/asset.h"
#include "engine/render/gpu_slot.h"

namespace corvane {

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Color color{1, 1, 1, 1};
    /// 0 is lit as usual, 1 shines in its own colour. Glowing patches get a halo by themselves.
    float glow = 0;
    Vec2 uv;
    /// Which of its renderer's bones carries this vertex.
    std::uint8_t bone = 0;
    /// Takes the team colour of the material, when that has any.
    bool team = false;
};

/// A run of a mesh's indices that is drawn with one material.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// A patch of glowing triangles, which is drawn with a halo around it.
struct GlowSpot {
    Vec3 center;
    float radius = 0;
    /// Alpha is the halo's strength.
    Color color;
    std::uint8_t bone = 0;
};

/// Triangles. The front of (a, b, c) is the side that cross(b - a, c - a) points to, from where it runs clockwise.
class Mesh : public Asset {
public:
    static constexpr int kAllSubMeshes = -1;

    Mesh() = default;
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    /// Without sub-meshes, all indices form one. Throws when an index or a sub-mesh is out of range.
    void setGeometry(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices,
                     std::vector<SubMesh> subMeshes = {});
    /// Keeps the vertices; the new triangles form one sub-mesh.
    void setIndices(std::vector<std::uint32_t> indices);
    void clear();

    /// Adds a flat-shaded triangle to the last sub-mesh. The corners take all but position and normal from `style`.
    void addTriangle(Vec3 a, Vec3 b, Vec3 c, const Vertex& style = {});
    /// Merges another mesh, or one of its sub-meshes, into the last sub-mesh. Mirrored parts keep their outside out.
    void append(const Mesh& source, const Mat4& transform, int subMesh = kAllSubMeshes);
    /// What is added from now on goes into a new sub-mesh.
    void beginSubMesh();
    /// Gives each vertex the mean normal of the triangles that share it.
    void recalculateNormals();

    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& indices() const { return _indices; }
    const std::vector<SubMesh>& subMeshes() const { return _subMeshes; }
    int triangleCount() const { return static_cast<int>(_indices.size() / 3); }
    /// One more than the highest bone that a vertex names.
    int boneCount() const { return summary().boneCount; }

    /// The box that decides whether the mesh is in view: shapeBounds() unless it was set.
    const Bounds& bounds() const { return _hasOwnBounds ? _ownBounds : shapeBounds(); }
    /// Holds until the geometry is replaced.
    void setBounds(const Bounds& bounds);
    /// The tight box around the vertices.
    const Bounds& shapeBounds() const { return summary().bounds; }
    std::span<const GlowSpot> glowSpots() const;

    /// Shared shapes one unit across, centred on the origin. The quad lies in the xy plane and faces -z.
    static AssetRef<Mesh> cube();
    static AssetRef<Mesh> sphere();
    static AssetRef<Mesh> quad();

protected:
    /// In content a plain mesh is one of the shared shapes, scaled: `{shape: cube, size: [1, 2, 1], color: "#FF8000"}`.
    void read(const DataNode& node) override;
    void copyFrom(const Asset& original) override;

private:
    friend class GlDevice;

    struct Summary {
        Bounds bounds;
        int boneCount = 1;
    };

    const Summary& summary() const;
    void growLastSubMesh();
    void forgetDerivedData();

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<SubMesh> _subMeshes;
    Bounds _ownBounds;
    bool _hasOwnBounds = false;

    mutable Summary _summary;
    mutable bool _summaryIsCurrent = false;
    mutable std::vector<GlowSpot> _glowSpots;
    mutable bool _glowSpotsAreCurrent = false;
    mutable GpuSlot _gpu;
};

}  // namespace corvane
