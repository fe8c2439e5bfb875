#include "enemies/ai_handler.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"

namespace corvane {
namespace {

void setStopped(Ref<Animator> animator, bool stopped) {
    if (!animator) return;
    animator->setBool("IsStopped", stopped);
    animator->setEnabled(!stopped);
}

}  // namespace

void AIHandler::stopAnimation() {
    if (isAnimationControllerActive) {
        setStopped(findInChildren<Animator>(), true);
    } else if (const Ref<ClipPlayer> clips = findInChildren<ClipPlayer>()) {
        clips->stop();
    }
}

void AIHandler::startAnimation() {
    if (isAnimationControllerActive) setStopped(findInChildren<Animator>(), false);
}

}  // namespace corvane
