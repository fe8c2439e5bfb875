/*
 * Measures two kinds of progress: open map cells walked past, and damage done to a unit. The first
 * copies the map's explorable cells into a grid of its own on start, then marks the cells around
 * the player at each update. The second keeps nothing and reads the health handler beside it
 * whenever asked.
 */
#include "objectives/progress_meters.h"

#include "combat/health/health_handler.h"
#include "engine/scene/describe.h"
#include "level/map/level_generator.h"
#include "state/debug.h"

namespace corvane {

void ObjectiveExploreArea::describe(Type<ObjectiveExploreArea>& type) {
    DESCRIBE_FIELDS(type, areaRequirement, drawDebug);
    DESCRIBE_STATE(type, _progress);
}

void ObjectiveExploreArea::onStart() {
    const Ref<LevelGenerator> generator = findAny<LevelGenerator>();
    const FlagGrid& area = generator->getExplorableMap();
    _pieceSize = static_cast<float>(generator->getMapPieceSize());
    _exploredArea = {area.width(), area.height(), Ground::Closed};
    for (const Cell cell : area.cells()) {
        if (!area[cell]) continue;
        _exploredArea[cell] = Ground::Unexplored;
        ++openCount;
    }
}

void ObjectiveExploreArea::onUpdate() {
    if (!_player) {
        // The player may appear later than this component, so the search repeats at each update
        // until it succeeds.
        _player = SceneObject::findByTag("Player");
        return;
    }
    const Vec3 place = _player->position() / _pieceSize;
    areaExplored(toInt(place.x), toInt(place.z));
    if (drawDebug) drawCells();
}

void ObjectiveExploreArea::areaExplored(int x, int y) {
    for (const Cell cell : CellRange::around({x, y}, 1)) {
        // Cells beyond the map's edge read as Closed, and a marked cell is not counted again, so
        // the count cannot pass openCount.
        if (_exploredArea.valueOr(cell, Ground::Closed) != Ground::Unexplored) continue;
        _exploredArea[cell] = Ground::Explored;
        // With 200 open cells, the fiftieth brings 0.25, which getProgress reports as 0.5 under
        // the default requirement of 0.5.
        _progress = static_cast<float>(++exploredCount) / static_cast<float>(openCount);
    }
}

void ObjectiveExploreArea::drawCells() const {
    for (const Cell cell : _exploredArea.cells()) {
        const Ground ground = _exploredArea[cell];
        if (ground == Ground::Closed) continue;
        const Vec3 centre = Vec3{static_cast<float>(cell.x), 0, static_cast<float>(cell.y)} * _pieceSize;
        Debug::DrawRay(centre, Vec3::up() * _pieceSize, ground == Ground::Explored ? Color::green() : Color::cyan());
    }
}

void ObjectiveDestroyTarget::complete() { find<HealthHandler>()->setHealth(0); }

float ObjectiveDestroyTarget::getProgress() const { return 1 - find<HealthHandler>()->getHealthPercentage(); }

bool ObjectiveDestroyTarget::isFinished() const { return find<HealthHandler>()->isDead(); }

}  // namespace corvane
