#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace corvane {

/// A square grid of ground heights, and how much of each texture layer shows where. Grids are indexed [z][x].
class TerrainData : public Asset {
public:
    /// Heights from 0 to 1.
    using Heights = std::vector<std::vector<float>>;
    /// One weight per splat layer for each texel.
    using SplatWeights = std::vector<std::vector<std::vector<float>>>;

    struct DetailLayer {
        AssetRef<Texture> texture;
        bool isBillboard = false;
    };

    /// Samples along each side, at least 2. Setting it flattens the ground.
    int heightmapResolution() const { return static_cast<int>(heights.size()); }
    void setHeightmapResolution(int samples);
    /// Writes a block of heights from the first sample on; what does not fit is dropped.
    void setHeights(const Heights& block);
    /// In world units. A sample beyond the edge reads as the edge.
    float heightAt(int x, int z) const;

    /// Texels along each side. Setting it forgets the weights.
    int splatMapResolution() const { return static_cast<int>(weights.size()); }
    void setSplatMapResolution(int texels);
    /// Writes a block of weights from the first texel on; what does not fit is dropped.
    void setSplatWeights(const SplatWeights& block);
    const std::vector<float>& splatWeightsAt(int x, int z) const { return weights.at(z).at(x); }

    /// The ground in flat facets, coloured by the weighted mean colours of the splat layers.
    AssetRef<Mesh> buildMesh() const;

    /// Width, greatest height and length in world units.
    Vec3 size = Vec3::one();
    std::vector<AssetRef<Texture>> splatLayers;

    // Kept for whoever plants or bakes the terrain; the ground's own mesh does not depend on them.
    std::vector<DetailLayer> detailLayers;
    int detailResolution = 0;
    int detailResolutionPerPatch = 8;
    int baseMapResolution = 512;

private:
    static constexpr int kDefaultResolution = 33;

    Color colorAt(float alongX, float alongZ, const std::vector<Color>& layerColors) const;

    Heights heights = Heights(kDefaultResolution, std::vector<float>(kDefaultResolution));
    SplatWeights weights = SplatWeights(kDefaultResolution, Heights(kDefaultResolution));
};

/// Draws terrain data and makes it solid. The ground starts at the object's position and extends along x and z.
class Terrain : public Component {
public:
    /// A new object named "Terrain".
    static Ref<Terrain> create(AssetRef<TerrainData> data);

    const AssetRef<TerrainData>& data() const { return _data; }
    /// Shows the changes made to the data since.
    void refresh();

private:
    AssetRef<TerrainData> _data;
};

}  // namespace corvane
