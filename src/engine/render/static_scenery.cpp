/*
 * Registers its object as a scenery root while enabled.
 */
#include "engine/render/static_scenery.h"

#include "engine/core/run_state.h"
#include "engine/render/render_world.h"

namespace corvane {

// An object already marked gains no new component, so invalidate() is what brings in later
// additions.
void StaticScenery::mark(SceneObject& root) {
    root.findOrAdd<StaticScenery>();
    runState<RenderWorld>().scenery().invalidate();
}

void StaticScenery::onEnable() { runState<RenderWorld>().scenery().addRoot(object()); }

void StaticScenery::onDisable() { runState<RenderWorld>().scenery().removeRoot(object()); }

}  // namespace corvane
