#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "level/map/grid.h"
#include "level/map/level_piece.h"

namespace corvane {

class Collider;
class Mission;
class SoundSource;
struct LevelSpecs;

/// Builds the mission's map when the scene starts: a cave of walls, tiled with pieces, with places for the hero and the
/// objectives, and props on the open ground. Cell (x, y) lies at world (x, 0, y) times the piece size.
///
/// The whole build draws from the global generator after seeding it once, so the order of its draws is the map:
/// changing that order changes every planet of the campaign.
class LevelGenerator : public Component {
public:
    static void describe(Type<LevelGenerator>& type);

    int getMapPieceSize() const { return pieceSize; }
    /// Set where a cell is mostly open.
    const FlagGrid& getExplorableMap() const { return _edgeMap; }
    /// The outline that the camera stays within, in world x and z.
    const std::vector<Vec2>& getCameraLimits() const { return _cameraLimits; }
    static int getAdjacentFilledCount(int x, int y, const FlagGrid& grid, int dist) {
        return filledCount(grid, {x, y}, dist);
    }
    /// Whether the square of cells from (x, y) is all plain, unused ground.
    bool hasSpace(int x, int y, int size) const { return hasSpace({x, y}, {size, size}); }

    /// The middles of cells with `spawnSize` open cells all round and bare ground there, away from the hero's marker.
    std::vector<Vec3> getSpawns(int spawnSize, int minDistanceFromPlayer) const;
    bool hasCloseSpawn(SpawnType spawnType, Vec3 position, float distance) const;

    void addDecoChildren(const DecoPiece& deco, int depth, int endDepth);
    /// Scatters the planet's pickups over free ground. The build itself leaves them out.
    void generateCollectibles();

    /// The markers that have not been taken yet, in the order they were made.
    std::vector<Ref<SpawnPosition>> _spawns;

private:
    void onStart() override;
    void generateWalls(bool isBase);
    void finishAmbience(const LevelSpecs& specs);
    Vec3 positionOf(Vec2 cell) const { return Vec3::fromXZ(cell * static_cast<float>(pieceSize)); }
    Vec3 positionOf(Cell cell) const {
        return positionOf(Vec2{static_cast<float>(cell.x), static_cast<float>(cell.y)});
    }

    // level_generator_tiling.cpp
    void tile(const std::vector<Ref<LevelPiece>>& offered);
    void seedPieces(const std::vector<Ref<LevelPiece>>& offered);
    void fillNeighbours(Cell cell, const std::vector<Ref<LevelPiece>>& offered);
    Connections requirementOf(Cell cell) const;
    bool fillCell(Cell cell, const Connections& required, const std::vector<Ref<LevelPiece>>& offered);
    Ref<LevelPiece> addToContainer(const LevelPiece& original, Vec3 position, float yaw);
    void startContainer();
    void placeCustomPieces(const Mission& mission);
    void replaceOpenPieces(std::vector<Ref<LevelPiece>> offered);
    void placePiece(const LevelPiece& original, Vec2 corner, float angle, bool removeOld);
    bool hasSpace(Cell corner, Cell size) const;

    // level_generator_spawns.cpp
    void generateSpawns();
    void placeFixedPlayerSpawn();
    std::vector<Cell> scanForSpawns();
    std::vector<Cell> drawObjectiveCells(std::vector<Cell> candidates, int spacing, bool& allPlaced) const;
    void placeRemainingObjectives(int placedCount, const FlagGrid& unmarkedWalls);
    void addSpawn(SpawnType spawnType, Vec2 cell);
    void addSpawn(SpawnType spawnType, Cell cell);
    Ref<SpawnPosition> playerSpawn() const;

    // level_generator_decos.cpp
    void generateDecos(const LevelSpecs& specs);
    void placeDeco(Cell cell, const DecoPiece& original, std::vector<Ref<Collider>>& colliders);
    Routine layPaths(std::vector<Ref<Collider>> colliders);

    Ref<SceneObject> backgroundCamera;
    /// The template of the objects that group the placed pieces.
    Ref<SceneObject> container;
    Ref<SceneObject> DecoContainer;
    Ref<SceneObject> spawnContainer;
    Ref<SoundSource> ambientAudio;
    int MaxItemsPerContainer = 50;
    /// Half-widths of the open cross through the centre.
    int openWidth = 3;
    int openHeight = 3;
    float wallPercentage = 0.4f;
    float replacementPercentage = 0;
    float decoPercentage = 0;
    float collectiblePercentage = 0;
    int iterations = 2;
    int pieceSize = 6;
    Vec3 cameraFacing{-0.5f, 0.7f, -0.5f};

    Ref<SceneObject> LevelContainer;
    int _ContainerMaxItems = 0;
    int _maxWidth = 0;
    int _maxHeight = 0;
    /// Walls; set pieces and spawn markers count as walls once placed.
    FlagGrid _map;
    /// Plain ground that nothing stands on yet.
    FlagGrid _openMap;
    FlagGrid _edgeMap;
    Grid<Ref<LevelPiece>> _pieces;
    /// Placed pieces whose neighbours are still to be filled.
    std::deque<Ref<LevelPiece>> _openPieces;
    std::vector<Vec2> _cameraLimits;
};

/// An index below `count`, from one draw of the global generator.
std::size_t drawIndex(std::size_t count);

}  // namespace corvane
