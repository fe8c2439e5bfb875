#pragma once

#include <vector>

#include "engine/render/terrain.h"

namespace corvane {

/// Steps for making ground out of heightmaps and wall maps. Both are indexed [row][column].
class TerrainGenerator : public Component {
public:
    using Heights = TerrainData::Heights;
    /// 0 is open ground.
    using Walls = std::vector<std::vector<int>>;

    static void describe(Type<TerrainGenerator>& type);

    /// Puts a mean between each two samples.
    static Heights smoothenTerrain(const Heights& heights);
    /// Centres it in a square of low random ground. Empty, with an error, for a side of 1024 or more.
    static Heights addTerrainPadding(const Heights& heights);
    Ref<Terrain> generateTerrainObject(const Heights& heights) const;
    /// The first layer shows everywhere, the second and third where the ground is low.
    static void assignTerrainSplatMap(Terrain& terrain);
    /// Gives this object's renderer and collider a stepped grid.
    void generateTerrainMesh(const Walls& walls);

private:
    AssetRef<Texture> grassTexture;
    std::vector<AssetRef<Texture>> splatTextures;
};

}  // namespace corvane
