#pragma once

#include "engine/scene/component.h"

namespace corvane {

/// The lobby of live events in the menu: a tile for each event that runs now, or a notice that none does.
class LiveEventsPanelHandler : public Component {
public:
    static void describe(Type<LiveEventsPanelHandler>& type);

    void DestroyTiles();
    /// Builds the tiles anew. When no event runs, it reads the schedule again first.
    void ReGenerate();

private:
    void onEnable() override;

    Ref<SceneObject> tilesParent;
    /// Inactive; each tile is a copy.
    Ref<SceneObject> tileTemplate;
    Ref<SceneObject> noEventsNotice;
};

}  // namespace corvane
