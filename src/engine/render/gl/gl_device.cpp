/*
 * Turns quads, scenery and instanced meshes into OpenGL draw calls. Each draw passes through
 * useSurface(), which sets blending, depth, culling and textures and picks a program by the
 * features these add up to, and ends in drawTriangles(), which keeps the statistics. Meshes and
 * textures are copied to the GPU when first used; the copy sits in a slot of the mesh or texture
 * and is made again once its context is gone. setView() must precede the draws it applies to,
 * since its fog is one of the features, and uploadQuads() must precede drawQuads().
 */
#include "engine/render/gl/gl_device.h"

#include <bit>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace corvane {

namespace {

// The values are the attribute locations, so the shaders have to declare the same numbers.
enum Attribute : GLuint { kPosition, kUv, kColor, kNormal, kExtra };

// Begins with a QuadVertex, so that meshes and plain quads share describeQuadAttributes() and
// differ in stride alone. kExtra reads three bytes starting at bone, so bone, glow and team must
// stay together in this order.
struct PackedVertex {
    QuadVertex base;
    Vec3 normal;
    std::uint8_t bone, glow, team, unused;
};

PackedVertex pack(const Vertex& vertex) {
    return {{vertex.position, vertex.uv, Pixel::from(vertex.color)},
            vertex.normal,
            vertex.bone,
            Pixel::toByte(vertex.glow),
            Pixel::toByte(vertex.team ? 1 : 0),
            0};
}

// With a buffer bound, OpenGL takes a byte offset in the guise of a pointer.
const void* bufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void describeAttribute(Attribute attribute, int size, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Colour bytes alone are normalised, 255 becoming 1. The bytes of kExtra reach the shader as 0
    // to 255, which keeps a bone number whole.
    glVertexAttribPointer(attribute, size, type, attribute == kColor, stride, bufferOffset(offset));
}

void describeQuadAttributes(GLsizei stride) {
    describeAttribute(kPosition, 3, GL_FLOAT, stride, offsetof(QuadVertex, position));
    describeAttribute(kUv, 2, GL_FLOAT, stride, offsetof(QuadVertex, uv));
    describeAttribute(kColor, 4, GL_UNSIGNED_BYTE, stride, offsetof(QuadVertex, color));
}

template <class T>
void fillBuffer(GLenum kind, const GlBuffer& buffer, std::span<const T> items, GLenum usage) {
    // An index buffer is bound to whichever vertex array is current, so callers that fill indices
    // must bind their own layout first.
    glBindBuffer(kind, buffer.name());
    glBufferData(kind, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

void setEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

void setUniform(GLint location, const Vec4& value) { glUniform4f(location, value.x, value.y, value.z, value.w); }

/// The shaders premultiply, so one blend function serves both alpha and additive surfaces.
unsigned applyBlend(Blend blend) {
    setEnabled(GL_BLEND, blend != Blend::Opaque);
    // Blended surfaces are tested against depth but do not write it, so they do not hide what is
    // drawn behind them later. The mask stays off afterwards, which clearDepth() has to undo.
    glDepthMask(blend == Blend::Opaque);
    if (blend == Blend::Multiply) {
        // The colour becomes source times picture, while the picture keeps its own alpha.
        glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
        return kMultiplyFeature;
    }
    // With premultiplied colour a source alpha of 0 leaves the picture at full weight, so the
    // source is simply added to it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (blend == Blend::Opaque) return kOpaqueFeature;
    return blend == Blend::Additive ? kAdditiveFeature : 0;
}

/// Quads have no normals to be lit by.
unsigned lightingFeatures(Shader shader, bool hasNormals) {
    if (hasNormals && shader == Shader::Lit) return kLitFeature;
    return hasNormals && shader == Shader::Shield ? kShieldFeature : 0;
}

}  // namespace

struct GlDevice::MeshCopy : GpuCopy {
    explicit MeshCopy(const ContextLife& life) : context(life), layout(life), vertices(life), indices(life) {}

    ContextLife context;
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
};

/// Has a target for a render texture, and a plain texture otherwise.
struct GlDevice::TextureCopy : GpuCopy {
    explicit TextureCopy(const ContextLife& life) : context(life) {}

    ContextLife context;
    GlTexture texture;
    std::optional<GlTarget> target;
};

namespace {

/// The copy in a slot, unless there is none or it belonged to an earlier context.
template <class Copy>
Copy* liveCopy(const GpuSlot& slot) {
    auto* copy = static_cast<Copy*>(slot.copy.get());
    return copy && !copy->context.expired() ? copy : nullptr;
}

template <class Copy>
Copy& replaceCopy(GpuSlot& slot, const ContextLife& life) {
    slot.copy = std::make_unique<Copy>(life);
    return static_cast<Copy&>(*slot.copy);
}

}  // namespace

GlDevice::GlDevice() {
    // The layout records which buffer is bound when the attributes are described, so binding comes
    // first. uploadQuads() can then refill that buffer without describing it again.
    glBindVertexArray(_quadLayout.name());
    glBindBuffer(GL_ARRAY_BUFFER, _quadVertices.name());
    describeQuadAttributes(sizeof(QuadVertex));
    // Both blocks stay attached to their binding points, so refilling a buffer is enough to reach
    // every program that uses it.
    glBindBufferBase(GL_UNIFORM_BUFFER, kViewBinding, _viewBlock.name());
    glBindBufferBase(GL_UNIFORM_BUFFER, kInstancesBinding, _instanceBlock.name());
    // Letting equal depths pass allows a later surface to cover an earlier one at the same depth.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

GlTarget& GlDevice::targetOf(const RenderTexture& texture) {
    auto* copy = liveCopy<TextureCopy>(texture._gpu);
    if (!copy || !copy->target) {
        // A texture can be met for the first time in the middle of drawing into another.
        GLint drawnInto = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawnInto);
        const bool wasClipping = glIsEnabled(GL_SCISSOR_TEST);
        glDisable(GL_SCISSOR_TEST);
        copy = &replaceCopy<TextureCopy>(texture._gpu, _life);
        copy->target.emplace(_life, texture.width(), texture.height(), true);
        setEnabled(GL_SCISSOR_TEST, wasClipping);
        glBindFramebuffer(GL_FRAMEBUFFER, drawnInto);
    }
    return *copy->target;
}

void GlDevice::setView(const ViewUniforms& view) {
    fillBuffer(GL_UNIFORM_BUFFER, _viewBlock, std::span(&view, 1), GL_STREAM_DRAW);
    // Fog that is fully transparent at both centre and edge is treated as none, which spares
    // useSurface() the fog feature.
    _viewHasFog = view.fogCenter.w > 0 || view.fogEdge.w > 0;
}

void GlDevice::clearColor(const Color& color) {
    // Target colours are premultiplied, so half-transparent white clears to 0.5 in all four
    // channels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::clearDepth() {
    // glClear leaves depth alone while the mask is off, as it is after a blended surface.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void GlDevice::uploadQuads(std::span<const QuadVertex> vertices) {
    if (vertices.empty()) return;
    fillBuffer(GL_ARRAY_BUFFER, _quadVertices, vertices, GL_STREAM_DRAW);
    // The indices follow the same pattern for any vertices, so they are rebuilt only when there
    // are more quads than ever before.
    if (vertices.size() / 4 > _quadCapacity) growQuadIndices(vertices.size() / 4);
}

void GlDevice::growQuadIndices(std::size_t quadCount) {
    // Rounding 100 quads up to 128 keeps a slowly growing count from rebuilding the indices each
    // time.
    _quadCapacity = std::bit_ceil(quadCount);
    std::vector<std::uint32_t> indices;
    for (std::uint32_t corner = 0; corner < _quadCapacity * 4; corner += 4) {
        // The second quad, starting at corner 4, gives the triangles 4, 5, 6 and 4, 6, 7.
        indices.insert(indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
    }
    // The index buffer is recorded in the vertex array, so the quad layout must be bound while it
    // is filled.
    glBindVertexArray(_quadLayout.name());
    fillBuffer<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, _quadIndices, indices, GL_STATIC_DRAW);
}

void GlDevice::drawQuads(const Surface& surface, std::uint32_t firstVertex, std::uint32_t vertexCount) {
    useSurface(surface, kQuadsFeature);
    glBindVertexArray(_quadLayout.name());
    // Four vertices stand for six indices: starting at vertex 8 with 12 vertices means index 12
    // and 18 indices. Both numbers must be multiples of four, as the division drops any rest.
    drawTriangles(firstVertex / 4 * 6, vertexCount / 4 * 6);
}

void GlDevice::drawInstances(const Mesh& mesh, int subMesh, const Surface& surface, const Instances& instances) {
    const unsigned features = kInstancedFeature | (instances.hasTeamColor ? kTeamFeature : 0);
    const GlProgram& program = useSurface(surface, features, instances.mirrored);
    // Each instance takes its tint rows and then a matrix for each bone, so the number of
    // instances follows below from the length of the rows.
    const int rowsEach = kTintRows + kMatrixRows * instances.boneCount;
    glUniform2i(program.instanceLayout, rowsEach, instances.boneCount - 1);

    // Fresh storage, so that the driver need not wait for the last call that used the block.
    glBindBuffer(GL_UNIFORM_BUFFER, _instanceBlock.name());
    glBufferData(GL_UNIFORM_BUFFER, kMaxInstanceRows * sizeof(Vec4), nullptr, GL_STREAM_DRAW);
    // The rows must fit into kMaxInstanceRows, the size of the storage just made; OpenGL refuses a
    // longer update.
    glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(instances.rows.size_bytes()), instances.rows.data());

    bindMesh(mesh);
    const SubMesh& part = mesh.subMeshes()[subMesh];
    drawTriangles(part.firstIndex, part.indexCount, static_cast<int>(instances.rows.size()) / rowsEach);
}

void GlDevice::drawScenery(const Mesh& mesh, const Surface& surface, const GroundShadows* shadows) {
    const GlProgram& program = useSurface(surface, shadows ? kGroundShadowsFeature : 0);
    if (shadows) {
        const Rect& area = shadows->area;
        setUniform(program.shadowArea, {area.x, area.y, 1 / area.width, 1 / area.height});
        // Bound after useSurface(), which itself uses unit 1 for a backdrop.
        bindTexture(1, *shadows->texture);
    }
    bindMesh(mesh);
    drawTriangles(0, static_cast<std::uint32_t>(mesh.indices().size()));
}

const GlProgram& GlDevice::useSurface(const Surface& surface, unsigned features, bool mirrored) {
    features |= applyBlend(surface.blend) | bindTexturesOf(surface);
    // The quads flag decides whether there are normals, so callers that draw quads must pass it
    // in.
    features |= lightingFeatures(surface.shader, !(features & kQuadsFeature));
    if (surface.fog && _viewHasFog) features |= kFogFeature;
    if (surface.shine > 0) features |= kShineFeature;
    if (surface.grey) features |= kGreyFeature;
    // A negative w turns the clip sphere off.
    if (surface.clipSphere.w >= 0) features |= kClipFeature;

    setEnabled(GL_DEPTH_TEST, surface.depthTest);
    setEnabled(GL_CULL_FACE, !surface.doubleSided);
    // Fronts are clockwise, but the picture is drawn upside down.
    glFrontFace(mirrored ? GL_CW : GL_CCW);

    const GlProgram& program = _programs.withFeatures(features);
    // glUniform calls act on the program in use, so this comes before them. Callers set their own
    // uniforms after useSurface() for the same reason.
    glUseProgram(program.name);
    setUniform(program.textureTransform, surface.textureTransform);
    setUniform(program.look, {surface.rim, surface.glow, surface.shine, surface.shineProgress});
    setUniform(program.clipSphere, surface.clipSphere);
    return program;
}

unsigned GlDevice::bindTexturesOf(const Surface& surface) {
    if (surface.shader == Shader::Backdrop) {
        bindTexture(0, _builtIns.clouds());
        bindTexture(1, surface.texture ? *surface.texture : _builtIns.nebulaPalette());
        return kTexturedFeature | kBackdropFeature;
    }
    const bool isVignette = surface.shader == Shader::Vignette;
    // With neither texture, soft shape nor vignette nothing is bound, and the program samples no
    // texture.
    if (!surface.texture && surface.shape == SoftShape::None && !isVignette) return 0;

    bindTexture(0, surface.texture ? *surface.texture : _builtIns.shape(surface.shape));
    if (isVignette) return kTexturedFeature | kVignetteFeature;
    // A render texture already holds premultiplied colour, so the shader must know not to multiply
    // by alpha again.
    return kTexturedFeature | (dynamic_cast<const RenderTexture*>(surface.texture) ? kPremultipliedFeature : 0);
}

void GlDevice::bindTexture(int unit, const Texture& texture) {
    // Binding and parameters both apply to the active unit, so it is chosen first.
    glActiveTexture(GL_TEXTURE0 + unit);
    if (const auto* drawn = dynamic_cast<const RenderTexture*>(&texture)) {
        glBindTexture(GL_TEXTURE_2D, targetOf(*drawn).texture());
    } else {
        sendChangedRows(texture);
    }
    // The settings are stored with the GL texture but may change on ours at any time, so they are
    // sent on each binding. Images are uploaded without mip levels, so the filter must be one that
    // needs none.
    const GLint filter = texture.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GlDevice::sendChangedRows(const Texture& texture) {
    const PixelImage& image = texture.image();
    if (const auto* copy = liveCopy<TextureCopy>(texture._gpu)) {
        glBindTexture(GL_TEXTURE_2D, copy->texture.name());
        // The changed rows run from first up to but not including the end: 3 and 5 send rows 3 and
        // 4, and equal values send nothing. Whole rows are sent because they lie next to each
        // other in memory.
        const int first = texture._firstChangedRow;
        if (first < texture._endChangedRow) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, image.width(), texture._endChangedRow - first, GL_RGBA,
                            GL_UNSIGNED_BYTE, &image.at(0, first));
        }
    } else {
        // A new copy gets the entire image, whatever rows are marked as changed.
        TextureCopy& fresh = replaceCopy<TextureCopy>(texture._gpu, _life);
        fresh.texture = GlTexture(_life);
        glBindTexture(GL_TEXTURE_2D, fresh.texture.name());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels().data());
    }
    texture._firstChangedRow = texture._endChangedRow = 0;
}

void GlDevice::bindMesh(const Mesh& mesh) {
    // A live copy is used as it is, so vertices changed after the first draw do not reach the GPU
    // while the slot keeps it.
    if (const auto* copy = liveCopy<MeshCopy>(mesh._gpu)) return glBindVertexArray(copy->layout.name());

    std::vector<PackedVertex> packed;
    packed.reserve(mesh.vertices().size());
    for (const Vertex& vertex : mesh.vertices()) packed.push_back(pack(vertex));

    const MeshCopy& copy = replaceCopy<MeshCopy>(mesh._gpu, _life);
    // Bound before the buffers are filled, so that this layout records the index buffer and the
    // attributes.
    glBindVertexArray(copy.layout.name());
    fillBuffer<PackedVertex>(GL_ARRAY_BUFFER, copy.vertices, packed, GL_STATIC_DRAW);
    fillBuffer<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.indices(), GL_STATIC_DRAW);
    describeQuadAttributes(sizeof(PackedVertex));
    describeAttribute(kNormal, 3, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, normal));
    describeAttribute(kExtra, 3, GL_UNSIGNED_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, bone));
}

void GlDevice::drawTriangles(std::uint32_t firstIndex, std::uint32_t indexCount, int instanceCount) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            bufferOffset(firstIndex * sizeof(std::uint32_t)), instanceCount);
    ++stats.drawCalls;
    // 36 indices drawn for 10 instances count as 120 triangles, but as a single draw call.
    stats.triangles += static_cast<int>(indexCount / 3) * instanceCount;
}

}  // namespace corvane
