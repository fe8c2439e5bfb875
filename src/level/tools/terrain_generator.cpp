/*
 * Turns grids of numbers into ground in two separate ways. Heightmaps may first pass through the
 * static steps that refine or pad them, each of which returns a new grid, and then become a
 * terrain whose splat weights are worked out from its own heights. Wall maps go straight into a
 * mesh that this object's renderer and collider share. The public grid steps do not call each
 * other, so the caller picks their order; smoothing nearly doubles each side, which counts against
 * the size limit of padding.
 */
#include "level/tools/terrain_generator.h"

#include <algorithm>
#include <numeric>

#include "engine/core/random.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"
#include "state/debug.h"

namespace corvane {
namespace {

constexpr std::size_t kSmallestPaddedSide = 128;
constexpr std::size_t kLargestPaddedSide = 1024;
constexpr float kHighestPadding = 0.5f;
constexpr float kUnitsPerSample = 0.75f;
constexpr float kTerrainHeight = 8;
constexpr float kBaseLayerWeight = 0.5f;
constexpr float kWallSpacing = 10;
constexpr float kWallHeight = 5;
constexpr float kWallUvScale = 0.1f;

std::size_t columnsOf(const auto& grid) { return grid.empty() ? 0 : grid.front().size(); }

/// `height` runs from 0 to 1.
std::vector<float> splatWeightsAt(float height, std::size_t layers) {
    // Resizing comes before the sum, so the weights add up to 1 for whatever number of layers is
    // left, and layers after the third get 0. With three layers, a height of 0.25 gives 0.5, 0.75
    // and 0.75, which sum to 2 and become 0.25, 0.375 and 0.375.
    std::vector<float> weights{kBaseLayerWeight, 1 - height, 1 - height};
    weights.resize(layers);
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    for (float& weight : weights) weight /= sum;
    return weights;
}

}  // namespace

void TerrainGenerator::describe(Type<TerrainGenerator>& type) { DESCRIBE_FIELDS(type, grassTexture, splatTextures); }

TerrainGenerator::Heights TerrainGenerator::smoothenTerrain(const Heights& heights) {
    const std::size_t rows = heights.size();
    const std::size_t columns = columnsOf(heights);
    // Without this return, an empty grid would make the unsigned 2 * rows - 1 wrap round to a huge
    // size.
    if (columns == 0) return {};
    // Source samples land on even indices and the means on odd ones, so 3 rows become 5. The last
    // row and column have no further neighbour, hence the checks below.
    Heights smooth(2 * rows - 1, std::vector<float>(2 * columns - 1));
    for (std::size_t i = 0; i < rows; ++i) {
        for (std::size_t j = 0; j < columns; ++j) {
            const float here = heights[i][j];
            smooth[2 * i][2 * j] = here;
            if (i + 1 < rows) smooth[2 * i + 1][2 * j] = (here + heights[i + 1][j]) * 0.5f;
            if (j + 1 < columns) smooth[2 * i][2 * j + 1] = (here + heights[i][j + 1]) * 0.5f;
            if (i + 1 < rows && j + 1 < columns) {
                smooth[2 * i + 1][2 * j + 1] =
                    (here + heights[i + 1][j] + heights[i][j + 1] + heights[i + 1][j + 1]) * 0.25f;
            }
        }
    }
    return smooth;
}

TerrainGenerator::Heights TerrainGenerator::addTerrainPadding(const Heights& heights) {
    const std::size_t rows = heights.size();
    const std::size_t columns = columnsOf(heights);
    // The side ends up strictly larger than the source, so some padding is certain: 100 samples
    // give 128, but 128 give 256, and 1024 would give 2048 and are refused. With 100 rows in 128,
    // the source starts at row 64 - 50 = 14.
    std::size_t side = kSmallestPaddedSide;
    while (side <= std::max(rows, columns)) side *= 2;
    if (side > kLargestPaddedSide) {
        Debug::LogError("The heightmap is too large to be padded");
        return {};
    }

    // Row by row, a random height for each sample around the source.
    const std::size_t top = side / 2 - rows / 2;
    const std::size_t left = side / 2 - columns / 2;
    Heights padded(side, std::vector<float>(side));
    for (std::size_t row = 0; row < side; ++row) {
        for (std::size_t column = 0; column < side; ++column) {
            const bool isSource = row >= top && row < top + rows && column >= left && column < left + columns;
            padded[row][column] = isSource ? heights[row - top][column - left] : Random::value() * kHighestPadding;
        }
    }
    return padded;
}

Ref<Terrain> TerrainGenerator::generateTerrainObject(const Heights& heights) const {
    const std::size_t rows = heights.size();
    const std::size_t columns = columnsOf(heights);
    if (rows != columns) Debug::LogWarning("Heightmap must be a power of two + 1!, x == y");

    const AssetRef<TerrainData> data = makeAsset<TerrainData>("Terrain");
    data->size = {static_cast<float>(rows) * kUnitsPerSample, kTerrainHeight,
                  static_cast<float>(columns) * kUnitsPerSample};
    data->setHeightmapResolution(static_cast<int>(rows) + 1);
    data->setHeights(heights);
    data->detailLayers = {{.texture = grassTexture, .isBillboard = true}};
    data->splatLayers = splatTextures;

    const Ref<Terrain> terrain = Terrain::create(data);
    // The splat map is worked out from the size, heights and layers held in the data, so all of
    // these must be set before this call.
    assignTerrainSplatMap(*terrain);
    return terrain;
}

void TerrainGenerator::assignTerrainSplatMap(Terrain& terrain) {
    TerrainData& data = *terrain.data();
    const int side = data.splatMapResolution();
    const auto sampleAt = [&](int texel) {
        // The division has to be in floats, since texel is below side and whole numbers would give
        // 0 throughout. With 64 texels and a resolution of 129, texel 16 reads sample 32.
        return roundToInt(static_cast<float>(texel) / static_cast<float>(side) *
                          static_cast<float>(data.heightmapResolution()));
    };
    TerrainData::SplatWeights weights(side);
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            const float height = inverseLerp(0.0f, data.size.y, data.heightAt(sampleAt(x), sampleAt(z)));
            weights[z].push_back(splatWeightsAt(height, data.splatLayers.size()));
        }
    }
    data.setSplatWeights(weights);
    terrain.refresh();
}

void TerrainGenerator::generateTerrainMesh(const Walls& walls) {
    const auto rows = static_cast<std::uint32_t>(walls.size());
    const auto columns = static_cast<std::uint32_t>(columnsOf(walls));
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t row = 0; row < rows; ++row) {
        for (std::uint32_t column = 0; column < columns; ++column) {
            const float height = walls[row][column] != 0 ? kWallHeight : 0;
            vertices.push_back({.position = {kWallSpacing * static_cast<float>(row), height,
                                             kWallSpacing * static_cast<float>(column)},
                                .uv = {kWallUvScale * static_cast<float>(rows) * static_cast<float>(row),
                                       kWallUvScale * static_cast<float>(columns) * static_cast<float>(column)}});
            // The last row and column add vertices but start no square. The vertex is pushed
            // before this check, so that its index stays row * columns + column.
            if (row + 1 == rows || column + 1 == columns) continue;
            const std::uint32_t here = row * columns + column;
            // Two triangles share the diagonal from here + 1 to here + columns. With 3 columns,
            // row 1 and column 0 give here = 3 and the triangles 4, 6, 3 and 4, 7, 6.
            indices.insert(indices.end(),
                           {here + 1, here + columns, here, here + 1, here + columns + 1, here + columns});
        }
    }
    const AssetRef<Mesh> mesh = makeAsset<Mesh>("Walls");
    mesh->setGeometry(std::move(vertices), std::move(indices));
    object().findOrAdd<MeshRenderer>()->setMesh(mesh);
    object().findOrAdd<MeshCollider>()->setMesh(mesh);
}

}  // namespace corvane
