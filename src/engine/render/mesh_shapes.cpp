/*
 * Generates the shared quad, sphere and cube, and reads plain meshes from content as scaled,
 * coloured copies of them. The quad and the sphere come from one grid function with different
 * vertex formulas, and the cube is put together from six turned quads.
 */
#include <cmath>

#include "engine/core/run_state.h"
#include "engine/render/mesh.h"
#include "engine/scene/describe.h"

namespace corvane {

namespace {

constexpr std::uint32_t kSphereRings = 10;
constexpr std::uint32_t kSphereSegments = 16;

/// A grid of quads over `vertexAt(uv)`, with u to the right and v downward as seen from the front.
template <class VertexAt>
Mesh grid(std::uint32_t columns, std::uint32_t rows, VertexAt vertexAt) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t row = 0; row <= rows; ++row) {
        for (std::uint32_t column = 0; column <= columns; ++column) {
            const auto here = static_cast<std::uint32_t>(vertices.size());
            // A row holds columns + 1 vertices, so this is the vertex right under `here`, which is
            // added only with the next row.
            const std::uint32_t below = here + columns + 1;
            vertices.push_back(vertexAt(Vec2{static_cast<float>(column) / columns, static_cast<float>(row) / rows}));
            // The last row and column only close the quads before them. A grid of 1 by 1 has 4
            // vertices and the indices 0, 1, 3, 0, 3, 2.
            if (row == rows || column == columns) continue;
            indices.insert(indices.end(), {here, here + 1, below + 1, here, below + 1, below});
        }
    }
    return Mesh(std::move(vertices), std::move(indices));
}

// v runs downward and y upward, hence the opposite signs: uv (0, 0) lands at (-0.5, 0.5).
Vertex quadVertex(Vec2 uv) { return {.position = {uv.x - 0.5f, 0.5f - uv.y, 0}, .normal = Vec3::back(), .uv = uv}; }

Vertex sphereVertex(Vec2 uv) {
    // v goes from pole to pole and u once around. The columns at u = 0 and u = 1 share their
    // positions but keep separate vertices, so the texture does not run backwards across the seam.
    const Vec3 normal = Quat::euler(180 * uv.y - 90, -360 * uv.x, 0).forward();
    return {.position = normal / 2, .normal = normal, .uv = uv};
}

struct SharedShapes {
    SharedShapes() {
        // The quad has to be filled before the cube is built from it.
        quad->append(grid(1, 1, quadVertex), {});
        sphere->append(grid(kSphereSegments, kSphereRings, sphereVertex), {});
        for (const Vec3 turn : {Vec3{}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}) {
            // The quad is first moved half a unit out along its normal, then turned about the
            // origin. Each side keeps its own 4 vertices, 24 in all, which gives the cube hard
            // edges.
            cube->append(*quad, Mat4::rotate(Quat::euler(turn)) * Mat4::translate(Vec3::back() / 2));
        }
    }

    AssetRef<Mesh> quad = makeAsset<Mesh>("Quad");
    AssetRef<Mesh> sphere = makeAsset<Mesh>("Sphere");
    AssetRef<Mesh> cube = makeAsset<Mesh>("Cube");
};

AssetRef<Mesh> shapeNamed(const DataNode& node) {
    const std::string name = node.asText();
    if (name == "cube") return Mesh::cube();
    if (name == "sphere") return Mesh::sphere();
    if (name == "quad") return Mesh::quad();
    node.failExpecting("cube, sphere or quad");
}

}  // namespace

AssetRef<Mesh> Mesh::cube() { return runState<SharedShapes>().cube; }
AssetRef<Mesh> Mesh::sphere() { return runState<SharedShapes>().sphere; }
AssetRef<Mesh> Mesh::quad() { return runState<SharedShapes>().quad; }

void Mesh::read(const DataNode& node) {
    node.allowOnly({"shape", "size", "color"});
    const DataNode* size = node.find("size");
    // append() copies the vertices, so neither the size nor the colour touches the shared shape.
    append(*shapeNamed(node.at("shape")), Mat4::scale(size ? fromData<Vec3>(*size) : Vec3::one()));
    if (const DataNode* colorNode = node.find("color")) {
        const Color color = fromData<Color>(*colorNode);
        for (Vertex& vertex : _vertices) vertex.color = color;
    }
}

}  // namespace corvane
