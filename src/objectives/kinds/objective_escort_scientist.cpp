/*
 * Walks a scientist to the drop pod while his circle is activated, and ends the mission's
 * objective by his arrival or his death. onUpdate drives it all: it copies the circle's state into
 * isEscorted through setEscorted, then tests for death, then for arrival. Both endings are guarded
 * by finishedPlay, so whichever comes first shuts out the other. Only arrival and DebugFinish set
 * _finished, so after a death IsFinished stays false and onUpdate keeps running.
 */
#include "objectives/kinds/objective_escort_scientist.h"

#include "campaign/text/ingame_text_handler.h"
#include "combat/attack/attack_target.h"
#include "combat/health/health_handler.h"
#include "combat/movement/target_chase_handler.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "level/session/level_controller.h"
#include "level/session/player_beacon.h"
#include "objectives/endings.h"
#include "objectives/objective_circle.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr std::string_view kGodModeSource = "ObjectiveEscortScientist";
/// So high that every enemy that can see him goes for him.
constexpr int kEscortedPriority = 2000;
constexpr Vec3 kDeathJolt{0, 2, 0};
constexpr float kBloodDelay = 1.5f;

SceneObject& dropPod() { return LevelController::Instance()->playerBeacon->object(); }

// Rewinds the effect before it is switched on, so that it plays from its beginning. A missing
// effect is skipped.
void showBlood(Ref<ParticleSystem> blood, Vec3 position) {
    if (!blood) return;
    blood->setTime(0);
    blood->object().setPosition(position);
    blood->object().setActive(true);
}

}  // namespace

void ObjectiveEscortScientist::describe(Type<ObjectiveEscortScientist>& type) {
    type.base<CircleObjective>();
    DESCRIBE_FIELDS(type, NameText, ObjectiveExp, ExpCurve);
    DESCRIBE_FIELDS(type, ScientistHealthHandler, HealthBase, DisplayText, ProgressText, godMode, completeEffect,
                    deathBloodEffect, deathBloodPuddle, head, bodyPosition);
    DESCRIBE_STATE(type, isEscorted, _finished, finishedPlay);
}

// Until he first sets out he is invulnerable and has priority 0; setEscorted replaces both.
void ObjectiveEscortScientist::onCreate() {
    CircleObjective::onCreate();
    walker = find<TargetChaseHandler>();
    mainCollider = find<Collider>();
    ScientistHealthHandler->SetGodMode(true, kGodModeSource);
    find<AttackTarget>()->defaultPriority = 0;
    HealthBase->object().setActive(false);
}

// By now his health has its maximum and his ragdoll its colliders, in whatever order the template lists them.
void ObjectiveEscortScientist::onStart() {
    ScientistHealthHandler->increaseMaxHealth(GameData::Instance()->getDamageDifficultyMultiplier());
    limbColliders = findAllInChildren<Collider>();
    // The search also finds his main collider. Left in the list, it would be disabled here with
    // the limbs, and goLimp would treat it as one of them.
    std::erase(limbColliders, mainCollider);
    disableAll(limbColliders);
}

void ObjectiveEscortScientist::SetActive() {
    CircleObjective::SetActive();
    HealthBase->object().setActive(true);
    startPosition = object().position();
    say(DisplayText);
}

float ObjectiveEscortScientist::GetProgress() const {
    // Straight-line distances: if he started 40 from the pod and is now 10 away, the result is
    // 0.25. A start right at the pod gives 0 instead of a division by zero.
    const float wholeWay = distance(dropPod().position(), startPosition);
    return wholeWay > 0 ? distance(dropPod().position(), object().position()) / wholeWay : 0;
}

bool ObjectiveEscortScientist::IsTargetedByEnemies() const {
    return isEscorted && !_finished && !ScientistHealthHandler->isDead();
}

void ObjectiveEscortScientist::DebugFinish() {
    _finished = true;
    reportCompletion(Payout::None);
}

// After his death too the circle still lets him set out and stop, until the mission ends.
void ObjectiveEscortScientist::onUpdate() {
    if (!IsActive() || _finished) return;
    if (_objectiveCircle->isActivated() != isEscorted) setEscorted(!isEscorted);
    // Death is tested before arrival, so if both fall in one frame the mission is lost. This calls
    // die in every later frame too, which its guard absorbs.
    if (ScientistHealthHandler->isDead()) die();
    if (isEscorted && walker->hasReachedTarget()) arrive();
}

void ObjectiveEscortScientist::setEscorted(bool escorted) {
    isEscorted = escorted;
    sendWaves(escorted);
    say(escorted ? ProgressText : DisplayText, _ingameText->displayTime);
    walker->setTarget(escorted ? Ref<SceneObject>(dropPod()) : Ref<SceneObject>());
    // Stopping ends here, so the priority and the god mode from his first setting out stay in
    // force while he waits.
    if (!escorted) return;

    find<AttackTarget>()->defaultPriority = kEscortedPriority;
    ScientistHealthHandler->SetGodMode(godMode, kGodModeSource);
}

void ObjectiveEscortScientist::arrive() {
    if (finishedPlay) return;
    sendWaves(false);
    start(hideProgress(HealthBase));
    _objectiveCircle->Shrink(0);
    say("OBJECTIVE_COMPLETE", kVerdictSeconds);
    // From here on onUpdate returns early, so the circle can no longer set him walking or send
    // waves.
    _finished = true;
    walker->setTarget(Ref<SceneObject>());
    finishedPlay = true;
    if (completeEffect) instantiate(completeEffect, object().position());
    // His circle, his bar and his prompt go with him, and so does the routine that would fold them.
    object().setActive(false);
    reportCompletion(Payout::Coins);
}

void ObjectiveEscortScientist::die() {
    if (finishedPlay) return;
    finishedPlay = true;
    say("OBJECTIVE_FAILED", kVerdictSeconds);
    // This must come before bleed, which reads the positions of the bones once the ragdoll has had
    // time to fall.
    goLimp();
    if (GameData::Instance()->GetPlayerBloodVisible()) start(bleed());
    sendWaves(false);
    start(hideProgress(HealthBase));
    reportFailure();
}

// Hands his body from the walker and the animator to physics. The limbs get an upward push, while
// the main body turns kinematic and loses its collider, so that it neither falls by itself nor
// blocks the limbs. The animator has to be off, or it would go on posing the bones.
void ObjectiveEscortScientist::goLimp() {
    walker->setEnabled(false);
    for (const Ref<Collider>& limb : limbColliders) {
        limb->setEnabled(true);
        if (const Ref<RigidBody> body = limb->find<RigidBody>()) body->setVelocity(kDeathJolt);
    }
    mainCollider->setEnabled(false);
    find<RigidBody>()->setKinematic(true);
    if (const Ref<Animator> animator = find<Animator>()) animator->setEnabled(false);
}

Routine ObjectiveEscortScientist::bleed() {
    co_await realSeconds(kBloodDelay);
    if (head) showBlood(deathBloodEffect, head->position());
    if (bodyPosition) showBlood(deathBloodPuddle, bodyPosition->position().flat());
}

}  // namespace corvane
