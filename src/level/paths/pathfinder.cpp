/*
 * Finds ways over the level's ground by laying a grid of nodes with physics casts and running A*
 * between them. `onCreate` sizes the grid, `init` fills it and links the nodes, and
 * `optimizeNodes` may then merge some and link them again. Grid cells and neighbour lists hold
 * indices into `nodeStore`, while the open list and `previousNode` hold pointers into it, so the
 * store must not grow or be cleared during a search. The costs of a search are kept in the nodes
 * themselves, which allows only one search at a time.
 */
#include "level/paths/pathfinder.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/render/pixel_image.h"
#include "engine/scene/describe.h"
#include "state/debug.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr float kCastHeight = 10;
constexpr float kCastLength = 100;
constexpr int kNodeSearchRadius = 5;
constexpr std::size_t kMostPathPoints = 101;
constexpr int kMostShorteningSteps = 1000;
constexpr Vec3 kSightLift{0, 0.5f, 0};

// Follows the `previousNode` links back from the end and then reverses the points. The start has
// no previous node and is left out, so a search whose start is its goal gives an empty path, which
// differs from finding none. Because the walk begins at the end, the limit cuts off the beginning
// of a long way.
Pathfinder::Path pathTo(const PathNode& end) {
    Pathfinder::Path path;
    for (const PathNode* node = &end; node->previousNode && path.size() < kMostPathPoints; node = node->previousNode) {
        path.push_back(node->position);
    }
    std::ranges::reverse(path);
    return path;
}

bool isInSight(Vec3 from, Vec3 to) {
    const Ray sight{from + kSightLift, to - from + kSightLift};
    Debug::DrawRay(sight.origin, to - from + kSightLift, Color::cyan(), 1);
    return !Physics::raycast(sight, distance(from, to), LayerMask::all());
}

/// Softens the corners of a painted map.
void roundMap(PixelImage& image, Color inColor, Color edgeColor) {
    // The counts are taken from this state before any change, so a pixel that was just recoloured
    // does not influence its neighbours.
    const PixelImage before = image;
    FlagGrid opaque(image.width(), image.height());
    for (const Cell pixel : opaque.cells()) opaque[pixel] = before.at(pixel.x, pixel.y).toColor().a > 0.8f;

    for (const Cell pixel : opaque.cells()) {
        // The range includes the pixel itself, so starting at minus its own flag leaves the count
        // of its eight neighbours. Pixels outside the image count as not opaque.
        int around = -opaque[pixel];
        for (const Cell near : CellRange::around(pixel, 1)) around += opaque.valueOr(near, false);
        const bool isClear = before.at(pixel.x, pixel.y).toColor().a < 0.1f;
        // The outer corner of a solid square has three opaque neighbours and is recoloured, while
        // a pixel along its straight side has five and stays.
        if (opaque[pixel] && around <= 3) image.at(pixel.x, pixel.y) = Pixel::from(inColor);
        // A clear pixel in an inner corner touches five opaque ones and is filled. One beside a
        // straight side touches only three and stays clear.
        if (isClear && around > 4) image.at(pixel.x, pixel.y) = Pixel::from(edgeColor);
    }
}

}  // namespace

void Pathfinder::describe(Type<Pathfinder>& type) {
    DESCRIBE_FIELDS(type, nodeSize, pieceSize, maxIterations, DEBUG_DrawNodes);
}

void Pathfinder::onCreate() {
    if (std::fmod(pieceSize, nodeSize) != 0) Debug::LogError("Invalid Pathfinder node size!");
    // The first instance stays in charge. A second one destroys its own object and leaves without
    // building a grid.
    if (_instance) return destroy(object());

    _instance = this;
    _terrainLayer = Layers::indexOf("TerrainPlane");
    const float nodesPerPiece = pieceSize / nodeSize;
    const Vec2 mapSize = GameData::Instance()->getSessionMapSize();
    // Pieces of 6 and nodes of 2 give three nodes per piece, so a map of 20 by 10 cells gets a
    // grid of 60 by 30. All cells start without a node.
    _nodes = {toInt(mapSize.x * nodesPerPiece), toInt(mapSize.y * std::trunc(nodesPerPiece)), kNoNode};
}

// Drops a sphere half a node wide in radius onto each cell and lays a node where the first thing
// it meets is the terrain. Anything else in the way leaves the cell empty, except on the two
// layers left out of the mask, so enemies standing about do not block ground.
void Pathfinder::init() {
    const LayerMask obstacles = ~LayerMask::named({"PathfinderIgnore", "Enemy"});
    nodeStore.clear();
    for (const Cell cell : _nodes.cells()) {
        const Vec3 position{nodeSize * static_cast<float>(cell.x), 0, nodeSize * static_cast<float>(cell.y)};
        const auto hit =
            Physics::sphereCast({position.withY(kCastHeight), Vec3::down()}, nodeSize / 2, kCastLength, obstacles);
        // A cell that was bare at an earlier build keeps its node.
        if (_nodes[cell] == kNoNode && !(hit && hit->object().layer() == _terrainLayer)) continue;
        // Set before the node is added, so the index equals the node's place in `nodeStore`. The
        // marks of a search depend on that.
        _nodes[cell] = static_cast<int>(nodeStore.size());
        nodeStore.push_back({.position = position, .nodeIndex = _nodes[cell]});
    }
    linkNodes();
}

void Pathfinder::linkNodes() {
    for (PathNode& node : nodeStore) node.neighbours.clear();
    for (const Cell cell : _nodes.cells()) {
        if (_nodes[cell] == kNoNode) continue;
        // After merging, several cells share one node, and their surroundings all gather in its
        // one list. The check for duplicates keeps a neighbour from being entered once per cell.
        std::vector<int>& neighbours = nodeStore[_nodes[cell]].neighbours;
        for (const Cell near : CellRange::around(cell, 1)) {
            const int index = _nodes.valueOr(near, kNoNode);
            if (index != kNoNode && std::ranges::count(neighbours, index) == 0) neighbours.push_back(index);
        }
    }
}

PathNode* Pathfinder::getNodeAt(Vec3 position) {
    const Cell cell{toInt(position.x / nodeSize), toInt(position.z / nodeSize)};
    if (!_nodes.contains(cell)) return nullptr;
    if (_nodes[cell] != kNoNode) return &nodeStore[_nodes[cell]];

    PathNode* nearest = nullptr;
    const auto squaredDistance = [&](const PathNode& node) { return (node.position - position).lengthSquared(); };
    // Widens the search step by step and stops at the first radius that finds a node, then takes
    // the closest of those found. Nothing within the last radius gives null, which `findPath`
    // reports as no way.
    for (int radius = 1; radius <= kNodeSearchRadius && !nearest; ++radius) {
        for (const Cell near : CellRange(cell + Cell{-radius, -radius}, cell + Cell{radius, radius})) {
            if (_nodes.valueOr(near, kNoNode) == kNoNode) continue;
            PathNode& node = nodeStore[_nodes[near]];
            if (!nearest || squaredDistance(node) < squaredDistance(*nearest)) nearest = &node;
        }
    }
    return nearest;
}

std::optional<Pathfinder::Path> Pathfinder::findPath(Vec3 from, Vec3 to, int iterationLimit) {
    PathNode* first = getNodeAt(from);
    const PathNode* goal = getNodeAt(to);
    if (!first || !goal) return std::nullopt;

    // Clearing the marks is enough to forget the last search. `expand` overwrites the costs of a
    // node when it first opens it.
    _closedNodes.assign(nodeStore.size(), false);
    _openNodes.assign(nodeStore.size(), false);
    first->pathCost = 0;
    first->estimatedCost = distance(first->position, goal->position);
    first->previousNode = nullptr;
    _openNodesList.assign(1, first);
    _openNodes[first->nodeIndex] = true;

    for (int iteration = 1; !_openNodesList.empty(); ++iteration) {
        const auto cheapest = std::ranges::min_element(_openNodesList, {}, &PathNode::estimatedCost);
        // Refers to the node in `nodeStore` and not to the entry in the open list, so it stays
        // valid after the erase below.
        const PathNode& current = **cheapest;
        if (iteration >= iterationLimit || &current == goal) return pathTo(current);

        _openNodesList.erase(cheapest);
        _openNodes[current.nodeIndex] = false;
        // Must happen before `expand`, since a node is in its own neighbour list. Left unmarked,
        // it would be opened again with itself as its previous node.
        _closedNodes[current.nodeIndex] = true;
        expand(current, *goal);
    }
    return std::nullopt;
}

void Pathfinder::expand(const PathNode& current, const PathNode& goal) {
    for (const int index : current.neighbours) {
        // Closed nodes need no second look: the estimate is the straight-line distance, so a node
        // already has its cheapest way when it is taken from the open list.
        if (_closedNodes[index]) continue;
        PathNode& next = nodeStore[index];
        const float cost = current.pathCost + distance(current.position, next.position);
        if (!_openNodes[index]) {
            _openNodes[index] = true;
            _openNodesList.push_back(&next);
        } else if (cost >= next.pathCost) {
            continue;
        }
        next.pathCost = cost;
        next.previousNode = &current;
        next.estimatedCost = cost + distance(next.position, goal.position);
    }
}

Pathfinder::Path Pathfinder::optimizePath(const Path& path) {
    if (path.empty()) return {};
    Path shortened;
    std::size_t far = path.size() - 1;
    std::size_t near = 0;
    for (int step = 0; near < far && step < kMostShorteningSteps; ++step) {
        // `near` climbs from the start until `far` can see it, and then becomes the new `far`. If
        // point 5 of a path sees point 2 but neither 0 nor 1, points 3 and 4 are dropped.
        if (isInSight(path[far], path[near])) {
            shortened.push_back(path[far]);
            far = std::exchange(near, 1);
        } else {
            ++near;
        }
    }
    shortened.push_back(path.front());
    std::ranges::reverse(shortened);
    return shortened;
}

// The nine cells include the cell itself, so true also means that it has a node and may be used as
// an index. Cells on the rim of the grid are never surrounded.
bool Pathfinder::isSurrounded(Cell cell) const {
    for (const Cell near : CellRange::around(cell, 1)) {
        if (_nodes.valueOr(near, kNoNode) == kNoNode) return false;
    }
    return true;
}

void Pathfinder::optimizeNodes() {
    for (const Cell corner : _nodes.cells()) {
        const CellRange block(corner, corner + Cell{2, 2});
        PathNode merged{.nodeIndex = static_cast<int>(nodeStore.size()), .isCombined = true};
        int combinable = 0;
        for (const Cell cell : block) {
            // One unsuitable cell ends the block with fewer than four counted, and it is then left
            // as it was. Nodes that are already combined are refused, so merged blocks never
            // overlap or grow.
            if (!isSurrounded(cell) || nodeStore[_nodes[cell]].isCombined) break;
            // Adds up to the average: cells at 4 and 6 along an axis give a merged node at 5.
            merged.position += nodeStore[_nodes[cell]].position / 4;
            ++combinable;
        }
        if (combinable < 4) continue;
        _nodes.fill(block, merged.nodeIndex);
        nodeStore.push_back(merged);
    }
    // The cells now point at new indices, so the old links are stale. Replaced nodes stay in
    // `nodeStore` to keep the indices valid, but no cell refers to them and they end up without
    // links.
    linkNodes();
}

PixelImage Pathfinder::paintMap(int mapPixelSize, Color inColor, Color edgeColor) const {
    PixelImage image(_nodes.width() * mapPixelSize, _nodes.height() * mapPixelSize);
    for (const Cell cell : _nodes.cells()) {
        if (_nodes[cell] == kNoNode) continue;
        const PixelImage square(mapPixelSize, mapPixelSize, Pixel::from(isSurrounded(cell) ? inColor : edgeColor));
        // Image rows count downwards and cells upwards. With 10 rows of 4 pixels, row 0 is pasted
        // at 36 and row 9 at 0.
        image.paste(square, cell.x * mapPixelSize, image.height() - (cell.y + 1) * mapPixelSize);
    }
    roundMap(image, inColor, edgeColor);
    return image;
}

void Pathfinder::drawPath(const std::optional<Path>& path) {
    for (std::size_t i = 1; path && i < path->size(); ++i)
        Debug::DrawLine((*path)[i - 1], (*path)[i], Color::white(), 1);
}

void Pathfinder::onUpdate() {
    constexpr float kLineSeconds = 0.05f;
    if (!DEBUG_DrawNodes) return;
    for (const PathNode& node : nodeStore) {
        for (const int index : node.neighbours) {
            // Draws only the half nearer to this node, as the neighbour draws the other half from
            // its side.
            Debug::DrawLine(node.position, lerp(node.position, nodeStore[index].position, 0.5f), Color::magenta(),
                            kLineSeconds);
        }
    }
}

}  // namespace corvane
