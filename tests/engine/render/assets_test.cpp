/*
 * Checks the rules for changing shared assets: merged meshes keep their facing, refused edits
 * leave the mesh as it was, and a write to a renderer's material stays with that renderer. Tests
 * that alter a built-in shape clone it first, since the original is shared.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"

namespace corvane {
namespace {

using Meshes = EngineTest;
using Materials = EngineTest;

TEST_F(Meshes, MergingMovesOneSubMeshAndKeepsMirroredFacesOutward) {
    Mesh source;
    source.addTriangle({}, {0, 1, 0}, {1, 0, 0});
    source.beginSubMesh();
    source.addTriangle({}, {0, 0, 1}, {1, 0, 0});

    Mesh merged;
    // Only sub-mesh 1, the triangle on the ground, is taken. Its corner at x = 1 lands at 10 - 2 *
    // 1 = 8.
    merged.append(source, Mat4::trs({10, 0, 0}, {}, {-2, 1, 1}), 1);
    EXPECT_EQ(merged.vertices().size(), 3u);
    EXPECT_EQ(merged.bounds(), Bounds::fromMinMax({8, 0, 0}, {10, 0, 1}));
    EXPECT_EQ(merged.vertices()[0].normal, Vec3::up());
    // Normals now come from the corner order alone. The negative scale mirrors the triangle, so
    // append must have reversed that order, or this normal would point down.
    merged.recalculateNormals();
    EXPECT_EQ(merged.vertices()[0].normal, Vec3::up());
}

TEST_F(Meshes, SharedShapesFaceOutward) {
    for (const AssetRef<Mesh>& shape : {Mesh::cube(), Mesh::sphere()}) {
        const AssetRef<Mesh> copy = cloneAsset(shape);
        copy->recalculateNormals();
        const Vertex& vertex = copy->vertices()[copy->vertices().size() / 2];
        // With the centre at the origin, an outward normal on a face 0.5 away gives about 0.5, and
        // an inward one gives a negative value.
        EXPECT_GT(dot(vertex.normal, vertex.position), 0.45f) << shape->name();
    }
}

TEST_F(Meshes, TrianglesThatNameMissingVerticesAreRefusedAndChangeNothing) {
    const AssetRef<Mesh> mesh = cloneAsset(Mesh::quad());
    // Four vertices allow indices 0 to 3, so 4 is refused; two indices don't make a triangle.
    EXPECT_THROW(mesh->setIndices({0, 1, 4}), std::invalid_argument);
    EXPECT_THROW(mesh->setIndices({0, 1}), std::invalid_argument);
    EXPECT_EQ(mesh->triangleCount(), 2);
    EXPECT_EQ(mesh->vertices().size(), 4u);
}

TEST_F(Materials, TheFirstWriteCopiesTheMaterialWithItsValues) {
    const Ref<MeshRenderer> shield = spawn(R"({name: Dome, components: {MeshRenderer: {
        mesh: {shape: sphere, size: [4, 4, 4]},
        material: {shader: Shield, color: "#FF000080", _Rim: 2, _Palette1: {colors: ["#000", "#FFF"]}}}}})")
                                         ->find<MeshRenderer>();
    // This has to be read before the first call of material(), which gives the renderer its own
    // copy.
    const AssetRef<Material> shared = shield->sharedMaterial();
    shield->material()->setFloat("_Rim", shield->material()->getFloat("_Rim") * 0.75f);

    EXPECT_EQ(shared->getFloat("_Rim"), 2);
    EXPECT_EQ(shield->material()->getFloat("_Rim"), 1.5f);
    EXPECT_EQ(shield->material()->name(), shared->name() + " (Instance)");
    EXPECT_EQ(shield->material()->color(), Color::fromBytes(255, 0, 0, 128));
    EXPECT_EQ(shield->material()->getTexture("_Palette1")->width(), 2);

    // The original already owns its copy here, and a clone of the object must not write into it.
    instantiate(shield->object())->find<MeshRenderer>()->material()->setFloat("_Rim", 0);
    EXPECT_EQ(shield->material()->getFloat("_Rim"), 1.5f);
}

}  // namespace
}  // namespace corvane
