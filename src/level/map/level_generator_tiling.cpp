/*
 * Turns the wall grid into placed copies of level pieces. tile first seeds the cells that do not
 * depend on their neighbours, then works outwards through the queue `_openPieces`, giving empty
 * neighbours a random piece and rotation whose edges match what already stands around them.
 * placeCustomPieces and replaceOpenPieces lay whole set pieces over the result and mark their
 * ground in `_map` and `_openMap`. tile resets `_openMap`, so it has to run before them.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/static_scenery.h"
#include "engine/scene/templates.h"
#include "level/map/ambience.h"
#include "level/map/level_generator.h"
#include "level/mission/mission.h"
#include "state/debug.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr Connections kAllOpen = Connections::all(PieceConnection::OPEN);
constexpr Connections kAllClosed = Connections::all(PieceConnection::CLOSED);
constexpr Cell kUp{0, 1}, kRight{1, 0}, kLeft{-1, 0}, kDown{0, -1};
constexpr int kCellsWithinTwo = 25;
constexpr std::size_t kLeastReplacements = 3;
constexpr std::size_t kReplacementsPerOneUsed = 4;

/// A piece with the ways it can be turned to fit a cell.
struct Candidate {
    const LevelPiece* piece;
    // Both lists share their index: entry i of `rotatedConnections` holds the edges after a turn
    // by entry i of `possibleRotations`.
    std::vector<int> possibleRotations;
    std::vector<Connections> rotatedConnections;
};

std::vector<Candidate> candidatesFor(const Connections& required, const std::vector<Ref<LevelPiece>>& offered) {
    std::vector<Candidate> candidates;
    for (const Ref<LevelPiece>& piece : offered) {
        Candidate candidate{piece.get()};
        Connections edges = piece->connections;
        // Angle and edges advance together, a quarter turn clockwise at a time. A piece with four
        // equal edges that fits at all is listed with 0, 90, 180 and 270.
        for (int degrees = 0; degrees < 360; degrees += 90, edges = edges.turned()) {
            if (!edges.fits(required)) continue;
            candidate.possibleRotations.push_back(degrees);
            candidate.rotatedConnections.push_back(edges);
        }
        if (!candidate.possibleRotations.empty()) candidates.push_back(std::move(candidate));
    }
    return candidates;
}

void removePiece(Ref<LevelPiece> piece) {
    if (piece) destroyNow(piece->object());
}

}  // namespace

void LevelGenerator::tile(const std::vector<Ref<LevelPiece>>& offered) {
    _pieces = {_maxWidth, _maxHeight};
    _openMap = {_maxWidth, _maxHeight};
    seedPieces(offered);
    // A cell is queued only when a piece enters it while it is empty, so it is queued once at most
    // and the loop ends.
    for (; !_openPieces.empty(); _openPieces.pop_front()) {
        fillNeighbours({_openPieces.front()->x, _openPieces.front()->y}, offered);
    }
    // Nobody ever sees the inside of a wall.
    for (const Cell cell : _map.cells()) {
        // This waits until the queue is empty, because requirementOf reads the edges of these
        // pieces while their neighbours are chosen.
        if (filledCount(_map, cell, 2) == kCellsWithinTwo) removePiece(_pieces[cell]);
    }
}

void LevelGenerator::seedPieces(const std::vector<Ref<LevelPiece>>& offered) {
    for (const Cell cell : _map.cells()) {
        if (_map[cell]) {
            if (fillCell(cell, kAllClosed, offered)) _openPieces.push_back(_pieces[cell]);
        } else if (filledCount(_map, cell, 1) == 0) {
            // Open ground with no wall around it, diagonals included, gets a plain open piece and
            // is not queued. Open cells beside a wall are left to fillNeighbours. `_openMap`
            // records where replaceOpenPieces may build.
            _openMap[cell] = fillCell(cell, kAllOpen, offered);
        }
    }
}

void LevelGenerator::fillNeighbours(Cell cell, const std::vector<Ref<LevelPiece>>& offered) {
    for (const Cell side : {kUp, kRight, kLeft, kDown}) {
        const Cell next = cell + side;
        if (!_pieces.contains(next) || _pieces[next]) continue;
        if (!fillCell(next, requirementOf(next), offered)) {
            Debug::LogWarning(
                fmt::format("No piece was added to ({}.0, {}.0). PANIC! Just fill it with a plane.", next.x, next.y));
            // If this fails too, the cell stays empty and unqueued, and another queued neighbour
            // may try it again.
            if (!fillCell(next, kAllOpen, offered)) continue;
        }
        _openPieces.push_back(_pieces[next]);
    }
}

// Each side asks for the edge that the neighbour turns towards this cell, as the neighbour sees
// it. If the right neighbour's left edge is MIDDLE_LEFT, `right` becomes MIDDLE_LEFT, which a
// piece meets with MIDDLE_RIGHT.
Connections LevelGenerator::requirementOf(Cell cell) const {
    const auto edgeOf = [&](Cell side, PieceConnection Connections::* facingEdge) {
        // Beyond the grid counts as closed, so the map ends in walls.
        if (!_pieces.contains(cell + side)) return PieceConnection::CLOSED;
        const Ref<LevelPiece> neighbour = _pieces[cell + side];
        return neighbour ? neighbour->connections.*facingEdge : PieceConnection::NONE;
    };
    return {.top = edgeOf(kUp, &Connections::bottom),
            .right = edgeOf(kRight, &Connections::left),
            .left = edgeOf(kLeft, &Connections::right),
            .bottom = edgeOf(kDown, &Connections::top)};
}

bool LevelGenerator::fillCell(Cell cell, const Connections& required, const std::vector<Ref<LevelPiece>>& offered) {
    const std::vector<Candidate> candidates = candidatesFor(required, offered);
    if (candidates.empty()) {
        Debug::LogWarning("No compatible pieces were found for " + required.toText());
        return false;
    }
    // The piece is drawn before its rotation, so one that fits four ways has a single entry in the
    // draw, like one that fits only one way.
    const Candidate& chosen = candidates[drawIndex(candidates.size())];
    const std::size_t turn = drawIndex(chosen.possibleRotations.size());

    const Ref<LevelPiece> piece =
        addToContainer(*chosen.piece, positionOf(cell), static_cast<float>(chosen.possibleRotations[turn]));
    // requirementOf reads the edges from the placed copy, so they must be the turned ones and not
    // the template's. tile finds the cell of a queued piece through `x` and `y`.
    piece->connections = chosen.rotatedConnections[turn];
    piece->x = cell.x;
    piece->y = cell.y;
    _pieces[cell] = piece;
    return true;
}

Ref<LevelPiece> LevelGenerator::addToContainer(const LevelPiece& original, Vec3 position, float yaw) {
    const Ref<SceneObject> copy =
        instantiate(original.object(), position, Quat::angleAxis(yaw, Vec3::up()), LevelContainer);
    BackfaceCullingUtility::CullBackFacingTriangles(*copy, cameraFacing);
    StaticScenery::mark(*LevelContainer);
    // `_ContainerMaxItems` counts the pieces in the current container. The copy is already in
    // place here, so a new container takes effect from the next piece.
    if (++_ContainerMaxItems > MaxItemsPerContainer) startContainer();
    return copy->find<LevelPiece>();
}

void LevelGenerator::startContainer() {
    LevelContainer = instantiate(container);
    _ContainerMaxItems = 0;
}

void LevelGenerator::placeCustomPieces(const Mission& mission) {
    const Vec2 centre = GameData::Instance()->getSessionMapSize() * 0.5f;
    for (const CustomLevelPiece& custom : mission.levelPieces) {
        if (custom.levelPiece) {
            // The position becomes the lower corner of the footprint, not its middle: on a map of
            // 40 by 40, (-3, 2) gives the corner (17, 22).
            placePiece(*custom.levelPiece, custom.position + centre, custom.angle, custom.destroyOldPiece);
        } else {
            Debug::LogError("One of the mission's own level pieces has no template");
        }
    }
}

void LevelGenerator::replaceOpenPieces(std::vector<Ref<LevelPiece>> offered) {
    // Twenty offered pieces give max(3, 5) = 5, and eight give max(3, 2) = 3. With fewer than
    // three on offer nothing is replaced, so the draws below cannot run out.
    const std::size_t count = std::max(kLeastReplacements, offered.size() / kReplacementsPerOneUsed);
    if (offered.size() < count) return;

    std::vector<Ref<LevelPiece>> chosen;
    while (chosen.size() < count) chosen.push_back(Random::take(offered));
    for (const Cell cell : _map.cells()) {
        if (Random::value() > replacementPercentage) continue;
        const auto drawn = chosen.begin() + static_cast<std::ptrdiff_t>(drawIndex(chosen.size()));
        const LevelPiece& piece = **drawn;
        // Only the square of its width is looked at; a longer piece takes the cells beyond it whatever stands there.
        if (!hasSpace(cell.x, cell.y, piece.width)) continue;

        placePiece(piece, {static_cast<float>(cell.x), static_cast<float>(cell.y)}, -1, true);
        // `drawn` points into `chosen`, so the entry goes only after the piece is placed. Each
        // entry is used once at most.
        chosen.erase(drawn);
        if (chosen.empty()) return;
    }
}

// Cells off the grid, beside walls or under an earlier set piece are not set in `_openMap` and
// leave no space.
bool LevelGenerator::hasSpace(Cell corner, Cell size) const {
    for (const Cell cell : CellRange(corner, corner + size)) {
        if (!_openMap.valueOr(cell, false)) return false;
    }
    return true;
}

void LevelGenerator::placePiece(const LevelPiece& original, Vec2 corner, float angle, bool removeOld) {
    // A piece between cells takes every cell that it reaches into.
    constexpr float kAlmostOne = 0.99f;
    const Vec2 size{static_cast<float>(original.width), static_cast<float>(original.height)};
    // The end is exclusive. A width of 2 from x = 2 ends at toInt(4.99) = 4 and takes cells 2 and
    // 3; from x = 2.5 it ends at toInt(5.49) = 5 and takes 2, 3 and 4.
    const CellRange footprint({toInt(corner.x), toInt(corner.y)},
                              {toInt(corner.x + size.x + kAlmostOne), toInt(corner.y + size.y + kAlmostOne)});
    _openMap.fill(footprint, false);
    _map.fill(footprint, true);
    // The caller and the template must both agree to the removal. The ground counts as taken
    // either way.
    if (removeOld && original.destroyOldPiece) {
        for (const Cell cell : footprint) removePiece(_pieces.valueOr(cell, {}));
    }

    const bool isSquare = original.width == original.height;
    // A piece that is not square gets only half turns, since a quarter turn would swap its sides
    // and carry it off the footprint filled above.
    if (angle < 0) angle = static_cast<float>(isSquare ? 90 * Random::range(0, 4) : 180 * Random::range(0, 2));
    // Positions name the middle of a cell, so a piece three wide with its corner at 4 is centred
    // on 5, and one two wide on 4.5.
    addToContainer(original, positionOf(corner + (size - Vec2::one()) * 0.5f), angle);
}

}  // namespace corvane
