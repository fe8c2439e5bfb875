/*
 * Keeps ground around a moving object by turning its distance from an anchor into a grid cell each
 * frame, then placing tiles on the cells near it. The base holds the anchor's pose and the
 * arithmetic, and both subclasses must run its start before they use either. One subclass lends
 * out tiles from a pool made at the start and takes back those no longer near. The other looks its
 * tiles up by cell, makes the missing ones and hides those the object has left behind.
 */
#include "level/tools/terrain_streamers.h"

#include <algorithm>
#include <cmath>

#include "engine/render/terrain.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "state/debug.h"

namespace corvane {

void TerrainStreamer::describe(Type<TerrainStreamer>& type) {
    DESCRIBE_FIELDS(type, playerObject, referenceTerrain, TileTemplate, TerrainSize);
}

void TerrainStreamer::onStart() {
    referencePosition = referenceTerrain->position();
    referenceRotation = referenceTerrain->rotation();
    referenceSize = {static_cast<float>(TerrainSize), static_cast<float>(TerrainSize)};
}

Vec2 TerrainStreamer::followedOffset() const {
    const Vec3 offset = playerObject->position() - referencePosition;
    // The y of these pairs carries the z axis. With cells of 33, an object 66 units along z from
    // the anchor has a y of 2.
    return {offset.x / referenceSize.x, offset.z / referenceSize.y};
}

void TerrainStreamer::showTileAt(SceneObject& tile, int x, int z) const {
    tile.setPosition(referencePosition +
                     Vec3{referenceSize.x * static_cast<float>(x), 0, referenceSize.y * static_cast<float>(z)});
    tile.setRotation(referenceRotation);
    tile.setActive(true);
}

void TerrainManager::describe(Type<TerrainManager>& type) {
    type.base<TerrainStreamer>();
    DESCRIBE_FIELDS(type, TERRAIN_BUFFER_COUNT, spread);
}

void TerrainManager::CopyTerrainDataFromTo(const TerrainData& from, TerrainData& to) {
    constexpr int kDetailsPerPatch = 8;
    to.detailResolution = from.detailResolution;
    to.detailResolutionPerPatch = kDetailsPerPatch;
    to.setHeightmapResolution(from.heightmapResolution());
    to.setSplatMapResolution(from.splatMapResolution());
    to.baseMapResolution = from.baseMapResolution;
    to.size = from.size;
    to.splatLayers = from.splatLayers;
}

void TerrainManager::onStart() {
    TerrainStreamer::onStart();
    for (int i = 0; i < TERRAIN_BUFFER_COUNT; ++i) {
        terrainBuffer.emplace_back(instantiate(TileTemplate, Vec3::zero()))->setActive(false);
    }
    usedTiles.resize(terrainBuffer.size());
    tileOwners.resize(terrainBuffer.size());
}

void TerrainManager::onUpdate() {
    // Clearing the marks comes first: the loop sets them again for the cells in reach, and
    // ReclaimTiles takes a used tile without a mark as left behind.
    ResetTouch();
    currentTerrainID = TerrainIDFromPosition();
    for (int i = -spread; i <= spread; ++i) {
        for (int j = -spread; j <= spread; ++j) DropTerrainAt(currentTerrainID.x + i, currentTerrainID.z + j);
    }
    ReclaimTiles();
}

TerrainStreamer::Cell TerrainManager::TerrainIDFromPosition() const {
    const Vec2 offset = followedOffset();
    return {roundToInt(offset.x), roundToInt(offset.y)};
}

void TerrainManager::DropTerrainAt(int x, int z) {
    // ReclaimTiles stores kNoTile for a cell whose tile it takes back, so a known key alone does
    // not mean that the cell has a tile.
    if (!terrainUsage.ContainsKey(x, z) || terrainUsage.Item(x, z) == kNoTile) {
        terrainUsage.Add(x, z, FindNextAvailableTerrainID());
    }
    if (terrainUsage.Item(x, z) == kNoTile) return Debug::LogError("No more tiles, failing...", object());
    ActivateUsedTile(x, z);
}

void TerrainManager::ActivateUsedTile(int x, int z) {
    const int tile = terrainUsage.Item(x, z);
    showTileAt(*terrainBuffer[tile], x, z);
    usedTiles[tile] = true;
    touchedTiles[tile] = true;
    tileOwners[tile] = {x, z};
}

int TerrainManager::FindNextAvailableTerrainID() const {
    const auto free = std::find(usedTiles.begin(), usedTiles.end(), false);
    return free == usedTiles.end() ? kNoTile : static_cast<int>(free - usedTiles.begin());
}

int TerrainManager::CountOnes(const std::vector<bool>& bits) {
    return static_cast<int>(std::ranges::count(bits, true));
}

void TerrainManager::ReclaimTiles() {
    const int side = 2 * spread + 1;
    // With a spread of 1, nine used tiles are the full square and nothing is left over. A step to
    // the next column claims three more, and the count of 12 lets the three unmarked ones go. New
    // tiles are claimed before old ones are freed, so a jump to a wholly new square needs 18 in
    // the pool.
    if (CountOnes(usedTiles) <= side * side) return;
    for (std::size_t tile = 0; tile < terrainBuffer.size(); ++tile) {
        if (!usedTiles[tile] || touchedTiles[tile]) continue;
        usedTiles[tile] = false;
        terrainBuffer[tile]->setActive(false);
        terrainUsage.Add(tileOwners[tile].x, tileOwners[tile].z, kNoTile);
    }
}

void TerrainCacheManager::describe(Type<TerrainCacheManager>& type) { type.base<TerrainStreamer>(); }

void TerrainCacheManager::onStart() {
    TerrainStreamer::onStart();
    // The current cell is still (0, 0) here, so the first square lies around the anchor.
    showSquare();
}

void TerrainCacheManager::onUpdate() {
    currentTerrainID = TerrainIDFromPosition();
    hideSurroundingRing();
    showSquare();
}

TerrainStreamer::Cell TerrainCacheManager::TerrainIDFromPosition() const {
    const Vec2 offset = followedOffset();
    // Floor changes cell at whole offsets, and keeps -0.2 in cell -1 instead of 0; TerrainManager
    // rounds, and so changes halfway between them.
    return {toInt(std::floor(offset.x)), toInt(std::floor(offset.y))};
}

void TerrainCacheManager::hideSurroundingRing() {
    constexpr int kRing = 2;
    for (int i = -kRing; i <= kRing; ++i) {
        for (int j = -kRing; j <= kRing; ++j) {
            const int x = currentTerrainID.x + i;
            const int z = currentTerrainID.z + j;
            // After a step from column 0 to 1, the old column -1 is two cells away and falls on
            // this ring.
            const bool isOnRing = std::abs(i) == kRing || std::abs(j) == kRing;
            if (isOnRing && terrainUsageData.ContainsKey(x, z)) terrainUsageData.Item(x, z)->setActive(false);
        }
    }
}

void TerrainCacheManager::showSquare() {
    for (int x = currentTerrainID.x - 1; x <= currentTerrainID.x + 1; ++x) {
        for (int z = currentTerrainID.z - 1; z <= currentTerrainID.z + 1; ++z) {
            if (terrainUsageData.ContainsKey(x, z)) {
                terrainUsageData.Item(x, z)->setActive(true);
                continue;
            }
            const Ref<SceneObject> tile = instantiate(TileTemplate);
            tile->setName(fmt::format("Terrain [{}.{}]", x, z));
            showTileAt(*tile, x, z);
            terrainUsageData.Add(x, z, tile);
        }
    }
}

}  // namespace corvane
