/*
 * Registers the clip set, clip player and animator types, and the key "states" for animator
 * controllers.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/data/resources.h"

namespace corvane {

void registerAnimationTypes() {
    registerTypes<ClipSet, ClipPlayer, Animator>();
    Resources::registerKey<AnimatorController>("states");
}

}  // namespace corvane
