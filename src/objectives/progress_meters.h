#pragma once

#include "engine/scene/component.h"
#include "level/map/grid.h"

// Components that measure how far a task has come. They are no objectives: the mission controller does not know them.

namespace corvane {

/// How much of the map's open ground the hero has walked past.
class ObjectiveExploreArea : public Component {
public:
    static void describe(Type<ObjectiveExploreArea>& type);

    /// Marks a cell and the eight around it.
    void areaExplored(int x, int y);
    void complete() { _progress = 1; }
    float getProgress() const { return _progress / areaRequirement; }
    bool isFinished() const { return _progress > areaRequirement; }
    bool isFailed() const { return false; }
    bool shouldTarget() const { return false; }

private:
    enum class Ground : std::uint8_t { Closed, Unexplored, Explored };

    void onStart() override;
    void onUpdate() override;
    void drawCells() const;

    /// The share of the open cells that is needed.
    float areaRequirement = 0.5f;
    bool drawDebug = false;

    Ref<SceneObject> _player;
    Grid<Ground> _exploredArea;
    float _pieceSize = 1;
    int openCount = 0;
    int exploredCount = 0;
    float _progress = 0;
};

/// How near the unit that it sits on is to being destroyed.
class ObjectiveDestroyTarget : public Component {
public:
    void complete();
    float getProgress() const;
    bool isFinished() const;
    bool isFailed() const { return false; }
    bool shouldTarget() const { return false; }
};

}  // namespace corvane
