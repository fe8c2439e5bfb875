/*
 * Places markers for the hero and the mission's objectives on the wall grid, and lists the
 * positions that still have room around them. Markers are made by addSpawn, which also fills the
 * cells around them in `_map`, so that grid stands for walls and taken ground alike and later
 * tests for room see earlier markers. generateSpawns sees to the hero first, then draws objective
 * cells at random with shrinking spacing, and falls back on a search by merit for the objectives
 * left over. That search reads `_pieces`, so tiling has to come before it.
 */
#include <algorithm>

#include "campaign/model/galaxy_campaign.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/physics/physics.h"
#include "level/map/level_generator.h"
#include "level/map/wall_grid.h"
#include "level/mission/mission.h"
#include "objectives/objective_handler.h"
#include "state/debug.h"
#include "state/game_data.h"

namespace corvane {
namespace {

// In cells.
constexpr int kDistanceFromPlayer = 5;
constexpr int kWidestSpacing = 5;
constexpr int kNarrowestSpacing = 3;
constexpr int kRoomAroundObjective = 2;

constexpr float kCastHeight = 20;

int squaredDistance(Cell a, Cell b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

/// Creates the objective if it has no instance yet.
bool needsMarker(Objective& objective) {
    if (!objective.ObjectiveObject) objective.CreateObjective();
    return objective.Handler && objective.Handler->HasSpawnPosition();
}

}  // namespace

void LevelGenerator::generateSpawns() {
    // Markers fill blocks of `_map` that can still be walked through, the hero's own cell among
    // them. A flood from that cell would stop at once on the marked grid, so the walls are copied
    // before the first marker.
    const FlagGrid unmarkedWalls = _map;
    placeFixedPlayerSpawn();
    const std::vector<Cell> candidates = scanForSpawns();

    GameData& game = *GameData::Instance();
    // Both ways of placing objectives read the current mission, so the campaign's first one is set
    // if there is none.
    if (!game.GetCurrentMission()) game.setSessionDataForLevel(0, game.getCampaign()->GetFirstMission(), {});

    std::vector<Cell> cells;
    bool allPlaced = false;
    // Tries spacings 5, 4 and 3 and stops at the first that seats every objective. If all three
    // fail, `cells` holds what the last pass managed, and those markers are still used.
    for (int spacing = kWidestSpacing; !allPlaced && spacing >= kNarrowestSpacing; --spacing) {
        cells = drawObjectiveCells(candidates, spacing, allPlaced);
    }
    for (const Cell cell : cells) addSpawn(SpawnType::SPAWN_OBJECTIVE, cell);
    if (allPlaced) return;

    Debug::LogError("No more positions left for quests spawns.");
    placeRemainingObjectives(static_cast<int>(cells.size()), unmarkedWalls);
}

void LevelGenerator::placeFixedPlayerSpawn() {
    const auto mission = GameData::Instance()->GetCurrentMission();
    if (!mission) return;
    const auto point = std::ranges::find(mission->spawnPositions, 0, &PlayerSpawnPoint::teamID);
    if (point != mission->spawnPositions.end()) addSpawn(SpawnType::SPAWN_PLAYER, point->position);
}

/// Gives the hero a marker as near the centre as the scan finds one, and lists the cells with room for an objective.
std::vector<Cell> LevelGenerator::scanForSpawns() {
    const auto heroClearance = static_cast<float>(kDistanceFromPlayer * pieceSize);
    std::vector<Cell> candidates;
    for (const Cell cell : _map.cells()) {
        // The scanned cell doubles as an offset from the centre, mirrored to all sides. With the
        // centre at (20, 20), cell (3, 1) probes x of 17, 20 and 23 with y of 19, 20 and 21.
        // Probes off the grid count as wall.
        for (const Cell way : CellRange::around({}, 1)) {
            if (playerSpawn()) break;
            const Cell probe = _map.centre() + Cell{way.x * cell.x, way.y * cell.y};
            if (!_map.valueOr(probe, true)) addSpawn(SpawnType::SPAWN_PLAYER, probe);
        }
        if (filledCount(_map, cell, kRoomAroundObjective) == 0 &&
            !hasCloseSpawn(SpawnType::SPAWN_PLAYER, positionOf(cell), heroClearance)) {
            candidates.push_back(cell);
        }
    }
    return candidates;
}

// `candidates` is a copy, because draws remove cells from it and the next spacing needs the full
// list again. `allPlaced` stays true when no objective needs a marker.
std::vector<Cell> LevelGenerator::drawObjectiveCells(std::vector<Cell> candidates, int spacing, bool& allPlaced) const {
    std::vector<Cell> cells;
    allPlaced = true;
    for (Objective& objective : GameData::Instance()->GetCurrentMission()->Objectives) {
        if (!needsMarker(objective)) continue;
        allPlaced = false;
        while (!allPlaced && !candidates.empty()) {
            // A refused cell is not put back: `cells` only grows, so later objectives would refuse
            // it too.
            const Cell drawn = Random::take(candidates);
            // At spacing 3, cells (2, 2) apart give 8 < 9 and are refused, while (3, 0) gives 9
            // and passes. Accepted cells are thus at least three apart along one axis, and their
            // marker blocks do not overlap.
            allPlaced = std::ranges::none_of(
                cells, [&](Cell taken) { return squaredDistance(taken, drawn) < spacing * spacing; });
            if (allPlaced) cells.push_back(drawn);
        }
        if (!allPlaced) break;
    }
    return cells;
}

/// The seed is fixed, so a mission that cannot be won would block the campaign for good. Each objective left over gets
/// the roomiest cell that the hero can walk to, and of those the one furthest from every marker.
void LevelGenerator::placeRemainingObjectives(int placedCount, const FlagGrid& unmarkedWalls) {
    FlagGrid walls = unmarkedWalls;
    // Cells with no piece or a solid one cannot be walked on, even where the grid calls them open:
    // tiling may fill a dead end with a solid piece.
    for (const Cell cell : walls.cells()) walls[cell] |= !_pieces[cell] || _pieces[cell]->connections.isSolid();
    const Vec3 hero = playerSpawn() ? playerSpawn()->object().position() / static_cast<float>(pieceSize) : Vec3();
    const FlagGrid reachable = reachableFrom(walls, {roundToInt(hero.x), roundToInt(hero.z)});

    const auto merit = [&](Cell cell) {
        float nearestMarker = kInfinity;
        for (const Ref<SpawnPosition>& spawn : _spawns) {
            nearestMarker = std::min(nearestMarker, distance(spawn->object().position(), positionOf(cell)));
        }
        // Tuples compare from the left: reachable beats unreachable, then fewer filled cells win,
        // and distance decides only between equals. Of two reachable cells, one with two filled
        // cells around it beats one with three, however far the latter is from the markers.
        return std::tuple(reachable.valueOr(cell, false), -filledCount(_map, cell, 1), nearestMarker);
    };
    for (Objective& objective : GameData::Instance()->GetCurrentMission()->Objectives) {
        // The first `placedCount` objectives that need a marker have theirs already. The count
        // must drop for those alone, so needsMarker is tested first: at 2, two are skipped and the
        // third gets a cell.
        if (!needsMarker(objective) || placedCount-- > 0) continue;
        Cell best = _map.centre();
        for (const Cell cell : _map.cells()) {
            // The merit is worked out anew for each objective, as addSpawn changes both `_map` and
            // `_spawns`.
            if (merit(cell) > merit(best)) best = cell;
        }
        addSpawn(SpawnType::SPAWN_OBJECTIVE, best);
    }
}

void LevelGenerator::addSpawn(SpawnType spawnType, Cell cell) {
    addSpawn(spawnType, Vec2{static_cast<float>(cell.x), static_cast<float>(cell.y)});
}

void LevelGenerator::addSpawn(SpawnType spawnType, Vec2 cell) {
    const std::string name = "Spawn_" + enumName(spawnType) + "_" + toText(cell.x) + "_" + toText(cell.y);
    const Ref<SceneObject> marker = SceneObject::create(name, spawnContainer);
    marker->setPosition(positionOf(cell));
    _spawns.push_back(marker->add<SpawnPosition>());
    // The default type is SPAWN_PLAYER, so until this is set an objective's marker would pass for
    // the hero's in playerSpawn.
    _spawns.back()->type = spawnType;
    _map.fill(CellRange::around({toInt(cell.x), toInt(cell.y)}, 1), true);
}

Ref<SpawnPosition> LevelGenerator::playerSpawn() const {
    const auto found = std::ranges::find(_spawns, SpawnType::SPAWN_PLAYER, &SpawnPosition::type);
    return found == _spawns.end() ? nullptr : *found;
}

bool LevelGenerator::hasCloseSpawn(SpawnType spawnType, Vec3 position, float distance) const {
    return std::ranges::any_of(_spawns, [&](const Ref<SpawnPosition>& spawn) {
        return spawn->type == spawnType && (spawn->object().position() - position).length() < distance;
    });
}

std::vector<Vec3> LevelGenerator::getSpawns(int spawnSize, int minDistanceFromPlayer) const {
    const int terrain = Layers::indexOf("TerrainPlane");
    std::vector<Vec3> positions;
    for (const Cell cell : _map.cells()) {
        const Vec3 position = positionOf(cell);
        if (filledCount(_map, cell, spawnSize) > 0) continue;
        if (hasCloseSpawn(SpawnType::SPAWN_PLAYER, position, static_cast<float>(minDistanceFromPlayer * pieceSize)))
            continue;
        // The sphere has to meet the terrain before anything else on its way down. `spawnSize`
        // counts cells in the test for room above, but here it is a radius in world units.
        const auto hit = Physics::sphereCast({position.withY(kCastHeight), Vec3::down()}, static_cast<float>(spawnSize),
                                             kInfinity, LayerMask::all());
        if (hit && hit->object().layer() == terrain) positions.push_back(position);
    }
    return positions;
}

}  // namespace corvane
