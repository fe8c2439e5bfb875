/*
 * Changes the boss himself instead of attacking: his size, his pace, or whether he stands dazed.
 * Growth and speed multiply the present values and are not undone here, so they build up with use.
 * The daze is a timed routine around one effect object, which is made on first use and kept for
 * later ones.
 */
#include "enemies/boss/states/state_actions.h"

#include "combat/movement/movement_handler.h"
#include "enemies/ai_handler.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "level/session/level_info.h"

namespace corvane {
namespace {

constexpr float kGrowthSeconds = 1;
constexpr float kGrowthDelay = 0.02f;
constexpr float kDazeEffectScale = 0.1f;
constexpr float kDazeFadeSeconds = 0.5f;

}  // namespace

void ScaleSizeAction::describe(Type<ScaleSizeAction>& type) { DESCRIBE_FIELDS(type, Scale, AnimationTime); }

void ScaleSizeAction::onStart() {
    SceneObject* grown = &boss();
    tween(grown)
        .scaleTo(grown->localScale() * Scale)
        .seconds(kGrowthSeconds)
        .ease(Ease::OutSine)
        .delay(kGrowthDelay)
        .then({grown, [grown] { LevelInfo::Instance()->registerObject(*grown); }});
    // Timed apart from the tween: at 1 second the action ends slightly before the growth, which
    // needs its delay of 0.02 as well.
    runDetached(endAfter(AnimationTime));
}

void ScaleSpeedAction::describe(Type<ScaleSpeedAction>& type) { DESCRIBE_FIELDS(type, Scale); }

void ScaleSpeedAction::onStart() {
    // Multiplies the current speed, so two uses at 1.5 make 2.25 times the first. The run
    // animation gets the same factor, to keep the legs in step with the ground covered.
    if (const Ref<MovementHandler> mover = findOnBoss<MovementHandler>()) mover->speed *= Scale;
    if (const Ref<AIHandler> brain = findOnBoss<AIHandler>())
        brain->setRunAnimationSpeed(brain->runAnimationSpeed * Scale);
    callActionEnded();
}

void GetTiredAction::describe(Type<GetTiredAction>& type) { DESCRIBE_FIELDS(type, TimeSeconds); }

void GetTiredAction::onStart() {
    if (!confusedBossEffect) {
        const Ref<SceneObject> neck = findBone("Spine4");
        // A model without the bone gets it at the top of the scene.
        confusedBossEffect = instantiate(loadTemplate("Effects/Particles/ConfusedBossEffect"), neck);
    }
    run(rest());
}

// A stop leaves the boss dazed: no "TiredOff", and the effect stays as it is.
Routine GetTiredAction::rest() {
    setTrigger("TiredOn");
    confusedBossEffect->setActive(true);
    // Back to nothing each time, because a stopped daze leaves the effect at its full scale.
    confusedBossEffect->setLocalScale({});
    tween(confusedBossEffect).scaleTo(kDazeEffectScale).seconds(kDazeFadeSeconds);
    co_await seconds(TimeSeconds);

    setTrigger("TiredOff");
    tween(confusedBossEffect).scaleTo(0).seconds(kDazeFadeSeconds);
    // The effect has to stay on while it shrinks, so the action lasts half a second longer than
    // TimeSeconds.
    co_await seconds(kDazeFadeSeconds);
    confusedBossEffect->setActive(false);
    callActionEnded();
}

}  // namespace corvane
