/*
 * Builds a terrain from incomplete height and weight tables and checks the collision surface and
 * vertex colours that come out.
 */
#include "engine/render/terrain.h"

#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace corvane {
namespace {

using TerrainTest = EngineTest;

AssetRef<Texture> plain(Color color) {
    const auto texture = makeAsset<Texture>();
    texture->setImage(PixelImage(2, 2, Pixel::from(color)));
    return texture;
}

TEST_F(TerrainTest, HeightsBecomeSolidGroundColouredByTheLayerWeights) {
    const auto data = makeAsset<TerrainData>();
    data->size = {20, 8, 10};
    data->setHeightmapResolution(3);
    // Three samples cover the 20 units of x, 10 apart. At x 15 the height is halfway between 0.5
    // and 1, so 0.75 * 8 = 6. The third row is not given and stays 0.
    data->setHeights({{0, 0.5f, 1, 1}, {0, 0.5f, 1}});
    data->splatLayers = {plain(Color::red()), plain(Color::blue())};
    data->setSplatMapResolution(2);
    data->setSplatWeights({{{0.25f, 0.75f}}});
    Terrain::create(data);

    EXPECT_EQ(data->heightAt(9, 0), 8);
    EXPECT_NEAR(Physics::raycast({{15, 20, 2}, Vec3::down()})->point.y, 6, 1e-3f);
    EXPECT_NEAR(Physics::raycast({{15, 20, 9.999f}, Vec3::down()})->point.y, 0, 1e-2f);
    const auto mesh = data->buildMesh();
    EXPECT_EQ(mesh->vertices().front().color, (Color{0.25f, 0, 0.75f}));
    EXPECT_EQ(mesh->vertices().back().color, Color::red());
}

}  // namespace
}  // namespace corvane
