/*
 * Holds terrain as grids of heights and layer weights, and builds from them a faceted mesh
 * coloured per vertex. Changes to the data show only after Terrain::refresh(), which builds the
 * mesh anew and gives it to both the renderer and the collider, so that what is seen and what is
 * solid agree.
 */
#include "engine/render/terrain.h"

#include <algorithm>

#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"

namespace corvane {
namespace {

// Clips each row by itself, so rows of unequal length are fine. For splat weights an element is a
// texel's whole list, which is replaced and not merged.
template <class Grid>
void paste(const Grid& block, Grid& grid) {
    for (std::size_t z = 0; z < std::min(block.size(), grid.size()); ++z) {
        std::copy_n(block[z].begin(), std::min(block[z].size(), grid[z].size()), grid[z].begin());
    }
}

Color meanColor(const AssetRef<Texture>& texture) {
    if (!texture || texture->image().empty()) return Color::white();
    Color sum = Color::clear();
    for (const Pixel& pixel : texture->image().pixels()) sum = sum + pixel.toColor();
    return sum * (1.0f / static_cast<float>(texture->image().pixels().size()));
}

}  // namespace

void TerrainData::setHeightmapResolution(int samples) {
    // Two samples make one cell, the least that buildMesh() can divide by.
    const auto side = static_cast<std::size_t>(std::max(samples, 2));
    heights.assign(side, std::vector<float>(side));
}

void TerrainData::setHeights(const Heights& block) { paste(block, heights); }

float TerrainData::heightAt(int x, int z) const {
    const int last = heightmapResolution() - 1;
    return clamp01(heights[clamp(z, 0, last)][clamp(x, 0, last)]) * size.y;
}

void TerrainData::setSplatMapResolution(int texels) {
    const auto side = static_cast<std::size_t>(std::max(texels, 1));
    // Each texel starts with an empty list, which colorAt() reads as the first layer alone.
    weights.assign(side, Heights(side));
}

void TerrainData::setSplatWeights(const SplatWeights& block) { paste(block, weights); }

// Both positions run from 0 up to but not including 1, since 1 would index one past the last
// texel. buildMesh() keeps to this by passing the cell's lower corner.
Color TerrainData::colorAt(float alongX, float alongZ, const std::vector<Color>& layerColors) const {
    const auto texel = [this](float along) { return toInt(along * static_cast<float>(splatMapResolution())); };
    const std::vector<float>& shares = weights[texel(alongZ)][texel(alongX)];
    if (shares.empty() || layerColors.empty()) return layerColors.empty() ? Color::white() : layerColors.front();

    Color color = Color::clear();
    // Weights without a layer, and layers without a weight, add nothing.
    for (std::size_t i = 0; i < std::min(shares.size(), layerColors.size()); ++i)
        color = color + layerColors[i] * shares[i];
    return color.withAlpha(1);
}

AssetRef<Mesh> TerrainData::buildMesh() const {
    std::vector<Color> layerColors;
    for (const AssetRef<Texture>& layer : splatLayers) layerColors.push_back(meanColor(layer));

    const int cells = heightmapResolution() - 1;
    const auto along = [cells](int sample) { return static_cast<float>(sample) / static_cast<float>(cells); };
    const auto corner = [&](int x, int z) { return Vec3{along(x) * size.x, heightAt(x, z), along(z) * size.z}; };

    const AssetRef<Mesh> mesh = makeAsset<Mesh>("Terrain");
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            // Both triangles of a cell share one colour, taken at its lower corner.
            const Vertex style{.color = colorAt(along(x), along(z), layerColors)};
            mesh->addTriangle(corner(x, z), corner(x, z + 1), corner(x + 1, z), style);
            mesh->addTriangle(corner(x + 1, z), corner(x, z + 1), corner(x + 1, z + 1), style);
        }
    }
    return mesh;
}

Ref<Terrain> Terrain::create(AssetRef<TerrainData> data) {
    const Ref<Terrain> terrain = SceneObject::create("Terrain")->add<Terrain>();
    // refresh() reads the data, so it must be in place first.
    terrain->_data = std::move(data);
    terrain->refresh();
    return terrain;
}

// Calling this again swaps the mesh on the existing components and adds no second pair.
void Terrain::refresh() {
    const AssetRef<Mesh> mesh = _data->buildMesh();
    object().findOrAdd<MeshRenderer>()->setMesh(mesh);
    object().findOrAdd<MeshCollider>()->setMesh(mesh);
}

}  // namespace corvane
