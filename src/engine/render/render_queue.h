#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/mat4.h"
#include "engine/render/pixel_image.h"
#include "engine/render/surface.h"

namespace corvane {

class Mesh;
class Texture;

/// A corner of a quad that is built anew each frame: of a particle, a line, a sprite or the UI.
struct QuadVertex {
    Vec3 position;
    Vec2 uv;
    Pixel color = kWhitePixel;
};

/// Where things are seen from, in world space.
struct Viewpoint {
    Vec3 position;
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    bool orthographic = false;

    /// The unit vector from a point toward the eye.
    Vec3 towardEye(Vec3 point) const;
};

/// Soft shadows of static scenery on the ground, seen from above.
struct GroundShadows {
    const Texture* texture = nullptr;
    /// The world x and z that the texture covers.
    Rect area;
};

/// Collects what one camera sees in one frame. It keeps its memory from frame to frame.
class RenderQueue {
public:
    struct MeshItem {
        const Mesh* mesh;
        int subMesh;
        int surface;
        int sortingOrder;
        Tint tint;
        /// In poses(). A mesh that is in world space already has none.
        std::uint32_t firstPose;
        std::uint32_t poseCount;
        bool mirrored;
        /// Drawn after the soft shadows, which therefore never fall on it.
        bool standsOnShadow;
        const GroundShadows* groundShadows;
        float distance;
    };

    struct QuadItem {
        int surface;
        int sortingOrder;
        std::uint32_t firstVertex;
        std::uint32_t vertexCount;
        float distance;
    };

    struct Options {
        bool shadows = false;
        bool halos = false;
        /// The way the key light travels; a unit vector that points down.
        Vec3 lightDirection{0, -1, 0};
        Color shadowColor;
    };

    void begin(const Viewpoint& viewpoint, const Options& options);
    const Viewpoint& viewpoint() const { return _viewpoint; }

    /// Room for `count` quads in world space: four corners each, in order around the edge. Fill it before the next
    /// call. `center` decides how they sort against other see-through things.
    std::span<QuadVertex> addQuads(const Surface& surface, int count, Vec3 center, int sortingOrder = 0);
    /// One quad that spans `center` +- `halfRight` +- `halfUp` and shows the whole texture.
    void addQuad(const Surface& surface, Vec3 center, Vec3 halfRight, Vec3 halfUp, const Color& color,
                 int sortingOrder = 0);

    /// Room for the matrices of the meshes added next: one for each bone, or one for a whole rigid mesh.
    std::span<Mat4> addPose(int matrixCount);
    /// Draws a sub-mesh in the latest pose. The mesh must outlive the frame.
    void addMesh(const Mesh& mesh, int subMesh, const Surface& surface, const Tint& tint, int sortingOrder = 0,
                 bool standsOnShadow = false);
    /// Draws a mesh whose vertices are in world space.
    void addScenery(const Mesh& mesh, const Surface& surface, const GroundShadows* shadows);

    /// An additive glow that faces the eye. Alpha is its strength.
    void addHalo(Vec3 center, float radius, const Color& color);
    /// The halos of a mesh in the latest pose.
    void addHalos(const Mesh& mesh, const Color& tint);
    /// The soft shadow on the ground of something that fills `localBounds`. Returns whether it has one.
    bool addShadow(const Bounds& localBounds, const Mat4& toWorld);

    const Options& options() const { return _options; }
    const Surface& surface(int index) const { return _surfaces[index]; }
    std::span<const MeshItem> meshItems() const { return _meshItems; }
    std::span<const QuadItem> quadItems() const { return _quadItems; }
    std::span<const Mat4> poses() const { return _poses; }
    std::span<const QuadVertex> quadVertices() const { return _quadVertices; }

private:
    int indexOf(const Surface& surface);
    float distanceTo(Vec3 point) const;

    Viewpoint _viewpoint;
    Options _options;
    std::vector<Surface> _surfaces;
    std::vector<MeshItem> _meshItems;
    std::vector<QuadItem> _quadItems;
    std::vector<Mat4> _poses;
    std::uint32_t _latestPose = 0;
    std::vector<QuadVertex> _quadVertices;
};

}  // namespace corvane
