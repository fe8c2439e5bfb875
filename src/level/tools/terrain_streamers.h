#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "level/tools/double_key_dictionary.h"

namespace corvane {

class TerrainData;

/// Keeps copies of a tile under a moving object, on an endless grid of square cells.
class TerrainStreamer : public Component {
public:
    static void describe(Type<TerrainStreamer>& type);

protected:
    struct Cell {
        int x = 0;
        int z = 0;
    };

    explicit TerrainStreamer(int cellSize) : TerrainSize(cellSize) {}
    void onStart() override;

    /// Where the followed object is, in cells from the anchor.
    Vec2 followedOffset() const;
    void showTileAt(SceneObject& tile, int x, int z) const;

    Ref<SceneObject> TileTemplate;
    Cell currentTerrainID;

private:
    Ref<SceneObject> playerObject;
    /// Its pose at the start is that of the tile of cell (0, 0).
    Ref<SceneObject> referenceTerrain;
    int TerrainSize;

    Vec3 referencePosition;
    Vec2 referenceSize;
    Quat referenceRotation;
};

/// Moves a fixed pool of tiles from cell to cell.
class TerrainManager : public TerrainStreamer {
public:
    static void describe(Type<TerrainManager>& type);
    TerrainManager() : TerrainStreamer(33) {}

    /// The resolutions, the size and the splat layers; not the heights.
    static void CopyTerrainDataFromTo(const TerrainData& from, TerrainData& to);

private:
    static constexpr int kNoTile = -1;

    void onStart() override;
    void onUpdate() override;

    Cell TerrainIDFromPosition() const;
    void DropTerrainAt(int x, int z);
    int FindNextAvailableTerrainID() const;
    void ActivateUsedTile(int x, int z);
    void ResetTouch() { touchedTiles.assign(terrainBuffer.size(), false); }
    static int CountOnes(const std::vector<bool>& bits);
    void ReclaimTiles();

    int TERRAIN_BUFFER_COUNT = 50;
    /// Cells on each side of the followed object's own.
    int spread = 1;

    std::vector<Ref<SceneObject>> terrainBuffer;
    DoubleKeyDictionary<int, int, int> terrainUsage;
    std::vector<bool> usedTiles;
    /// Those that a cell has claimed in this frame.
    std::vector<bool> touchedTiles;
    /// The cell that each used tile belongs to.
    std::vector<Cell> tileOwners;
};

/// Makes a tile for each cell of a 3 by 3 square when it is first needed, and from then on only switches it on and off.
class TerrainCacheManager : public TerrainStreamer {
public:
    static void describe(Type<TerrainCacheManager>& type);
    TerrainCacheManager() : TerrainStreamer(100) {}

private:
    void onStart() override;
    void onUpdate() override;

    Cell TerrainIDFromPosition() const;
    void hideSurroundingRing();
    void showSquare();

    DoubleKeyDictionary<int, int, Ref<SceneObject>> terrainUsageData;
};

}  // namespace corvane
