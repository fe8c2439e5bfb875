/*
 * Fills a planting gauge while the player is in the circle and empties it while they are out.
 * onUpdate keeps the gauge in progress, from 0 to 1, and plants the bomb in the frame in which it
 * is full. What the explosion does to the factory is left to onBlownUp.
 */
#include "objectives/kinds/objective_destroy_poisonous_factory.h"

#include "campaign/text/ingame_text_handler.h"
#include "combat/camera/camera_follow.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "objectives/endings.h"
#include "objectives/objective_circle.h"

namespace corvane {
namespace {

constexpr float kShakeSeconds = 0.25f;
constexpr float kShakeAmount = 1.5f;

}  // namespace

void ObjectiveDestroyPoisonousFactory::describe(Type<ObjectiveDestroyPoisonousFactory>& type) {
    type.base<BombObjective>();
    DESCRIBE_FIELDS(type, objectiveExp, expCurve, timerProgressFill);
    DESCRIBE_FIELDS(type, TimeToFillSeconds, TimeToUnfillSeconds, ModelAnimator, particlesDisabledOnComplete);
    DESCRIBE_STATE(type, progress);
}

void ObjectiveDestroyPoisonousFactory::SetActive() {
    BombObjective::SetActive();
    showBar();
}

void ObjectiveDestroyPoisonousFactory::onUpdate() {
    if (!IsActive() || IsFinished()) return;
    // The bar shows where the planting stood when the frame began.
    timerProgressFill->setFillAmount(progress);
    if (_objectiveCircle->isActivated()) {
        // With 10 seconds to fill and 5 to empty, 4 seconds of work give 0.4, and 2 seconds
        // outside take it all back.
        progress += workThisFrame() / TimeToFillSeconds;
        if (progress < 1) {
            say("OBJECTIVE_PLANTING_BOMB");
            sendWaves(true);
        } else {
            plantBomb(*findPlayerInTheCircle(), "Prefabs/Particles/xplosion");
        }
    } else {
        progress -= Time::delta() / TimeToUnfillSeconds;
        _ingameText->setText(GetLocalizedName(), true);
    }
    // Keeps time outside from building up a debt below 0, and the last step from passing 1.
    progress = clamp01(progress);
}

void ObjectiveDestroyPoisonousFactory::onBlownUp() {
    // A level without such a camera skips the shake and still clears the factory away.
    if (const Ref<CameraFollow> camera = CameraFollow::ofLevel()) {
        camera->shake(kShakeSeconds, kShakeAmount, object().position());
    }
    if (ModelAnimator) destroy(ModelAnimator->object());
    stopAll(particlesDisabledOnComplete);
    progressBase->object().setActive(false);
    destroy(find<Collider>());
}

}  // namespace corvane
