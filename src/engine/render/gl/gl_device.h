#pragma once

#include <memory>
#include <span>

#include "engine/render/built_in_textures.h"
#include "engine/render/gl/gl_programs.h"
#include "engine/render/gl/gl_target.h"
#include "engine/render/graphics.h"
#include "engine/render/render_queue.h"

namespace corvane {

/// Keeps the GL copies of meshes and textures, and makes the draw calls. Needs a current context all its life.
class GlDevice {
public:
    /// Rows of instance data that come before an instance's matrices, and that each matrix takes.
    static constexpr int kTintRows = 3;
    static constexpr int kMatrixRows = 3;

    /// Several copies of one sub-mesh.
    struct Instances {
        std::span<const Vec4> rows;
        int boneCount = 1;
        bool mirrored = false;
        bool hasTeamColor = false;
    };

    GlDevice();

    ContextLife life() const { return _life; }
    GlTarget& targetOf(const RenderTexture& texture);

    void setView(const ViewUniforms& view);
    void clearColor(const Color& color);
    void clearDepth();

    /// Replaces the quads that drawQuads() picks from.
    void uploadQuads(std::span<const QuadVertex> vertices);
    void drawQuads(const Surface& surface, std::uint32_t firstVertex, std::uint32_t vertexCount);
    void drawInstances(const Mesh& mesh, int subMesh, const Surface& surface, const Instances& instances);
    void drawScenery(const Mesh& mesh, const Surface& surface, const GroundShadows* shadows);

    /// Counts up until it is reset from outside.
    FrameStats stats;

private:
    struct MeshCopy;
    struct TextureCopy;

    const GlProgram& useSurface(const Surface& surface, unsigned features, bool mirrored = false);
    unsigned bindTexturesOf(const Surface& surface);
    void bindTexture(int unit, const Texture& texture);
    void sendChangedRows(const Texture& texture);
    void bindMesh(const Mesh& mesh);
    void growQuadIndices(std::size_t quadCount);
    void drawTriangles(std::uint32_t firstIndex, std::uint32_t indexCount, int instanceCount = 1);

    std::shared_ptr<const void> _life = std::make_shared<char>();
    GlPrograms _programs;
    BuiltInTextures _builtIns;
    GlBuffer _viewBlock{_life};
    GlBuffer _instanceBlock{_life};
    GlVertexArray _quadLayout{_life};
    GlBuffer _quadVertices{_life};
    GlBuffer _quadIndices{_life};
    std::size_t _quadCapacity = 0;
    bool _viewHasFog = false;
};

}  // namespace corvane
