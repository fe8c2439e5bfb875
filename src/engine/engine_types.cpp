#include "engine/engine_types.h"

#include "engine/animation/animation_types.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"

namespace corvane {

void registerEngineTypes() {
    registerPhysicsTypes();
    registerAudioTypes();
    registerAnimationTypes();
}

}  // namespace corvane
