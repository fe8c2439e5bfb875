/*
 * Plays the boss's exit as one routine: it sets up a portal and a chase mover, hands the view to
 * the boss, walks him over, shrinks him into the portal and closes it. The portal and the hidden
 * controls are held in members between these steps and are released as they are used. The order
 * matters at the end: view and controls go back to the player before the boss is killed, and the
 * action reports its end last.
 */
#include "enemies/boss/movement/run_off_to_portal_action.h"

#include <utility>

#include "campaign/story/cutscene_controller.h"
#include "combat/camera/camera_follow.h"
#include "combat/camera/camera_helpers.h"
#include "combat/health/health_handler.h"
#include "combat/movement/target_chase_handler.h"
#include "enemies/kinds/portal_script.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/optional_parts.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "level/map/ambience.h"
#include "level/session/level_controller.h"
#include "level/session/mission_controller.h"
#include "rewards/trophies/corvane_trophies.h"
#include "rewards/trophies/trophies_manager.h"
#include "state/game_data.h"
#include "ui/mission/ingame_action_panel.h"

namespace corvane {
namespace {

constexpr Vec3 kPortalOffset{0, 0, 7};
constexpr Vec3 kPortalCentre{0, 3, 0};
constexpr float kNearPortal = 2;
constexpr float kLongestWalkSeconds = 3;
constexpr float kDrawInSeconds = 2;
constexpr float kShrinkDelay = 0.02f;
constexpr float kAftermathSeconds = 1;
/// Until the last sparks of a closed portal have gone.
constexpr float kPortalFadeSeconds = 3;

// Fog and camera are switched together, so the clear area stays where the camera looks. Either may
// be missing from a level.
void centreViewOn(Ref<SceneObject> subject) {
    if (const Ref<FogShaderHelper> fog = findAny<FogShaderHelper>()) fog->player = subject;
    if (const Ref<CameraFollow> camera = CameraFollow::ofLevel()) camera->player = subject;
}

void countEscape() {
    const Ref<GameData> hub = GameData::Instance();
    // A level that already counts as completed adds nothing, so playing it again does not raise
    // the trophy's count.
    if (hub->isLevelCompleted(hub->getSessionLevel())) return;
    TrophiesManager::AddListTrophyProgress(hub->getTrophies()->KillDeriziTrophies, 1);
}

}  // namespace

void RunOffToPortalAction::onStart() {
    portal = instantiate(loadTemplate("Prefabs/Particles/PortalPlanet"), LevelController::Instance()->object());
    portal->setPosition(boss().position() + kPortalOffset);
    portal->setActive(true);

    const Ref<HealthHandler> heroHealth = target().find<HealthHandler>();
    // The hero's present health becomes his lower limit, so a bullet still in flight cannot kill
    // him while he has no controls.
    heroHealth->setMinHealth(heroHealth->getHealth());

    const Ref<TargetChaseHandler> mover = addChaseMover(*portal);
    // With no distance to keep, the mover heads for the portal itself; the routine decides when he
    // is close enough.
    mover->minDistance = 0;
    run(escape(mover));
}

Routine RunOffToPortalAction::escape(Ref<TargetChaseHandler> mover) {
    beginScene();
    co_await rampUp();
    // The budget ends the walk even if something blocks the way, and the pull into the portal then
    // covers whatever distance is left. The mover already runs during the ramp, so he walks for up
    // to about 3.5 s.
    for (float budget = kLongestWalkSeconds; budget >= 0; budget -= Time::delta()) {
        if (distance(boss().position(), portal->position()) <= kNearPortal) break;
        co_await endOfFrame();
    }

    // The mover has to go first, or it would go on steering the boss while the tweens move him.
    destroyNow(mover);
    drawIntoPortal();
    co_await seconds(kDrawInSeconds);
    closePortal();
    co_await seconds(kAftermathSeconds);

    endScene();
    countEscape();
    vanish();
    callActionEnded();
}

void RunOffToPortalAction::beginScene() {
    centreViewOn(&boss());
    if (const Ref<CutsceneController> cutscenes = CutsceneController::Instance()) {
        cutscenes->cutscenePanel->setActive(true);
        cutscenes->showStripeBars(false);
    }
    // The panel is remembered here so that endScene() can show the same one again without
    // searching for a hidden object.
    if (const Ref<IngameActionPanel> controls = findAny<IngameActionPanel>()) actionPanel = &controls->object();
    setActiveIfAny(actionPanel, false);
    if (const Ref<MissionController> mission = MissionController::Instance()) {
        setActiveIfAny(mission->BossHealthUI, false);
    }
}

void RunOffToPortalAction::drawIntoPortal() const {
    // A kinematic body is not pushed by forces or collisions, which would otherwise work against
    // the tweens.
    if (const Ref<RigidBody> body = findOnBoss<RigidBody>()) body->setKinematic(true);
    // The shrinking ends 2.02 s after this call. vanish() restores the full size only after 2 + 1
    // s, so no tween is left to overwrite it.
    tween(&boss()).scaleTo(0).seconds(kDrawInSeconds).ease(Ease::InCubic).delay(kShrinkDelay);
    tween(&boss()).moveTo(portal->position() + kPortalCentre).seconds(kDrawInSeconds).ease(Ease::InCubic);
}

void RunOffToPortalAction::closePortal() {
    // The member is emptied before anything else, so a second call finds no portal and does
    // nothing. The delayed removal falls after the end of the action and needs nothing from it.
    const Ref<SceneObject> closing = std::exchange(portal, {});
    if (!closing) return;
    closing->find<PortalScript>()->TurnOffPortal();
    destroy(closing, kPortalFadeSeconds);
}

void RunOffToPortalAction::endScene() {
    if (const Ref<LevelController> level = LevelController::Instance()) centreViewOn(level->player);
    if (const Ref<CutsceneController> cutscenes = CutsceneController::Instance()) cutscenes->hideStripeBars(false);
    // Only a panel that beginScene() hid is shown again. The boss's health display stays off,
    // because he dies next.
    setActiveIfAny(std::exchange(actionPanel, {}), true);
}

// To the mission it is a death, but there is nothing to see.
void RunOffToPortalAction::vanish() const {
    // The shake, the death effect and the generic death are all switched off before kill(), since
    // each of them would show a death at the portal.
    if (const Ref<ShakeCameraFX> shake = findOnBoss<ShakeCameraFX>()) shake->shakeOnDisable = false;
    const Ref<HealthHandler> health = findOnBoss<HealthHandler>();
    health->deathEffect = PoolIds::POOLED_UNNASSIGNED;
    health->useGenericDeath = false;
    // What rides on the boss, such as his objective, cannot be taken off a body of no size.
    boss().setLocalScale(Vec3::one());
    health->kill();
}

}  // namespace corvane
