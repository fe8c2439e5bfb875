/*
 * Hosts a story scene inside a mission and gives the screen back afterwards. onCreate decides and
 * loads the scene, onStart then hides the listed objects and shows the stripes, and startGame
 * undoes this and activates the beacon. The flag _cutscenePlaying links the three: without it
 * onStart and startGame do nothing.
 */
#include "campaign/story/cutscene_controller.h"

#include "combat/camera/camera_follow.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "state/game_data.h"

namespace corvane {
namespace {

/// Only the third mission has a story scene.
constexpr int kCutsceneLevel = 2;
// Length of a slide, in either direction.
constexpr float kStripeSeconds = 0.5f;
/// How far a stripe travels, and half of that: where it rests out of the frame.
constexpr float kStripeTravel = 90;
constexpr float kStripeRest = kStripeTravel / 2;

}  // namespace

void CutsceneController::describe(Type<CutsceneController>& type) {
    DESCRIBE_FIELDS(type, cutscenesPath, cameraScript, cutscenePanel, topStripe, bottomStripe, objectsToHide,
                    playerBeacon);
    DESCRIBE_STATE(type, _cutscenePlaying);
    DESCRIBE_METHODS(type, startGame, initCutscene, setCameraTarget, setCameraZoom);
}

bool CutsceneController::shouldPlay() const {
    GameData& hub = *GameData::Instance();
    // A new player sees it at every attempt until the training is over; after that only when it is switched on.
    return hub.getSessionLevel() == kCutsceneLevel &&
           (!hub.tutorialDailyRewardsCompleted() || hub.shouldShowCutscene()) && !cutscenesPath.empty();
}

void CutsceneController::onCreate() {
    if (!shouldPlay()) return;
    const Ref<SceneObject> original = loadTemplate(cutscenesPath.front());
    // A template that fails to load leaves the flag false, so the mission goes on as one without a
    // cutscene.
    if (!original) return;
    cutscene = instantiate(original, Vec3{}, Quat{}, &object());
    cutscene->setActive(true);
    _cutscenePlaying = true;
}

void CutsceneController::onStart() {
    if (!_cutscenePlaying) return;
    _objectsToHideActiveState.clear();
    for (const Ref<SceneObject>& hidden : objectsToHide) {
        // The state is noted before hiding, so an object that was already inactive is not switched
        // on by startGame.
        _objectsToHideActiveState.push_back(hidden->isActiveSelf());
        hidden->setActive(false);
    }
    cutscenePanel->setActive(true);
    showStripeBars(true);
}

void CutsceneController::showStripeBars(bool skipShowingTransition) {
    // A slide still running is stopped first, or two tweens would move the same stripes.
    tween(this).stop();
    // Skipping the transition runs from 1 to 1, which holds the stripes fully in from the start.
    tween(this)
        .value(skipShowingTransition ? 1.f : 0.f, 1, {this, &CutsceneController::showStripeBarsTween})
        .seconds(kStripeSeconds);
}

void CutsceneController::hideStripeBars(bool skipHidingTransition) {
    tween(this).stop();
    tween(this)
        .value(skipHidingTransition ? 0.f : 1.f, 0, {this, &CutsceneController::showStripeBarsTween})
        .seconds(kStripeSeconds);
}

void CutsceneController::showStripeBarsTween(float t) {
    // The stripes mirror each other. At t = 0, out is 90 and they rest at 45 and -45; at t = 0.5
    // both stand at 0; at t = 1, out is 0 and they reach -45 and 45.
    const float out = (1 - t) * kStripeTravel;
    for (const auto& [stripe, y] : {std::pair{topStripe, out - kStripeRest}, {bottomStripe, kStripeRest - out}}) {
        stripe->object().setActive(t > 0);
        stripe->uiRect().setAnchoredPosition({0, y});
        stripe->setColor(Color::black().withAlpha(t));
    }
}

void CutsceneController::startGame() {
    // The exchange lets one call through for each time the flag is set, so a scene that ends twice
    // does not replay the slide.
    if (!std::exchange(_cutscenePlaying, false)) return;
    playerBeacon->setActive(true);
    hideStripeBars(false);
    // The saved states are empty if onStart did not hide anything, as when initCutscene sets the
    // flag later; the second bound then leaves the objects untouched.
    for (std::size_t i = 0; i < objectsToHide.size() && i < _objectsToHideActiveState.size(); ++i) {
        objectsToHide[i]->setActive(_objectsToHideActiveState[i]);
    }
}

void CutsceneController::setCameraTarget(Vec3 position) { cameraScript->setLookAtPosition(position); }

void CutsceneController::setCameraZoom(float zoom) { cameraScript->setCameraZoom(zoom); }

}  // namespace corvane
