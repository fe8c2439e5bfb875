#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "level/map/grid.h"

namespace corvane {

class PixelImage;

struct PathNode {
    Vec3 position;
    int nodeIndex = 0;
    /// The nodes of the nine cells around it, itself included.
    std::vector<int> neighbours;
    bool isCombined = false;

    // Of the running search.
    float estimatedCost = 0;
    float pathCost = 0;
    const PathNode* previousNode = nullptr;
};

/// The level's one navigation grid: nodes over the walkable ground, and A* between them.
class Pathfinder : public Component {
public:
    using Path = std::vector<Vec3>;

    static void describe(Type<Pathfinder>& type);
    static Ref<Pathfinder> Instance() { return _instance; }

    /// Lays the nodes wherever the ground is bare. Until then no search finds anything.
    void init();

    /// The points after `from`, at most the last 101. None when either end is far from any node or there is no way.
    /// A search that runs out of iterations gives the way to the most promising node so far.
    std::optional<Path> findPath(Vec3 from, Vec3 to, int iterationLimit);
    std::optional<Path> findPath(Vec3 from, Vec3 to) { return findPath(from, to, maxIterations); }

    /// Drops the points that a clear line of sight makes needless.
    static Path optimizePath(const Path& path);
    static void drawPath(const std::optional<Path>& path);

    /// Merges the nodes of open ground in blocks of four.
    void optimizeNodes();
    /// A picture of the walkable ground, north up.
    PixelImage paintMap(int mapPixelSize, Color inColor, Color edgeColor) const;

private:
    static constexpr int kNoNode = -1;

    void onCreate() override;
    void onUpdate() override;

    PathNode* getNodeAt(Vec3 position);
    void expand(const PathNode& current, const PathNode& goal);
    void linkNodes();
    bool isSurrounded(Cell cell) const;

    static inline Ref<Pathfinder> _instance;

    float nodeSize = 2;
    /// The map generator's, and a whole multiple of `nodeSize`.
    float pieceSize = 6;
    int maxIterations = 300;
    bool DEBUG_DrawNodes = false;

    int _terrainLayer = 0;
    /// The index of each cell's node.
    Grid<int> _nodes;
    std::vector<PathNode> nodeStore;
    std::vector<PathNode*> _openNodesList;
    std::vector<bool> _closedNodes;
    std::vector<bool> _openNodes;
};

}  // namespace corvane
