/*
 * Registers the menu animation components with the engine in one call. The handler, animator and
 * clip player headers supply the full types that the component headers only forward-declare.
 */
#include "ui/animation/animation_types.h"

#include "combat/attack/attack_handler.h"
#include "enemies/ai_handler.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/describe.h"
#include "ui/animation/animator_randomizers.h"
#include "ui/animation/clip_showcases.h"
#include "ui/animation/ui_3d_animation_helper.h"

namespace corvane {

void registerUiAnimationTypes() {
    registerTypes<AnimationRotator, AnimationSpeed, AnimatorRandomAnimation, DummyAnimationEvent, RandomAnimationPlayer,
                  RandomIdleAnimation, UI3DAnimationHelper>();
}

}  // namespace corvane
