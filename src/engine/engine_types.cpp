/*
 * Gathers the type registration of the engine's modules, from physics to particles, into one call
 * that runs them in a fixed order and keeps no state of its own.
 */
#include "engine/engine_types.h"

#include "engine/animation/animation_types.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/model/model.h"
#include "engine/render/particles/particle_types.h"
#include "engine/render/render_types.h"
#include "engine/ui/canvas_types.h"

namespace corvane {

void registerEngineTypes() {
    registerPhysicsTypes();
    registerAudioTypes();
    registerAnimationTypes();
    registerCanvasTypes();
    registerRenderTypes();
    registerModelTypes();
    registerParticleTypes();
}

}  // namespace corvane
