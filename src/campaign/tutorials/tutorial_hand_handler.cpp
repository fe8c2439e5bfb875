/*
 * Places a pointing hand, seen by its own camera, over a UI item or a world point. Either target
 * is first turned into a viewport position and then into a point at a fixed depth before the hand
 * camera, so the two cameras need not agree in place or lens. A world target is stored and
 * followed in every late update, while a UI target is placed or tweened once per call. After that
 * the root is turned, if need be, to keep the wrist in view.
 */
#include "campaign/tutorials/tutorial_hand_handler.h"

#include "combat/camera/camera_main.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace corvane {

void TutorialHandHandler::describe(Type<TutorialHandHandler>& type) {
    DESCRIBE_FIELDS(type, uiCamera, handCam, handRoot, handModel, handWrist, handOffset);
    DESCRIBE_METHODS(type, playDoubleTap);
}

void TutorialHandHandler::setWorldPosition(Vec3 position) {
    handModel->setActive(true);
    // Stored before the camera is looked up, so if there is none yet, onLateUpdate tries again
    // each frame until the hand can be placed.
    _worldPosition = position;
    const Ref<Camera> main = CameraMain::main();
    if (!main) return;
    handRoot->setPosition(toHandCamera(main->worldToViewportPoint(position)) + handOffset);
}

void TutorialHandHandler::setUIPosition(const UiRect& uiItem, bool hideHand) {
    handModel->setActive(true);
    // The position is set even when the hand is hidden, so it is already in place once the root is
    // shown.
    handRoot->setActive(!hideHand);
    handRoot->setPosition(getTargetPosition(uiItem) + handOffset);
}

void TutorialHandHandler::TweenUIPosition(const UiRect& uiTargetItem, Vec2 relativeOffset) {
    tween(handRoot)
        .moveTo(getTargetPosition(uiTargetItem, relativeOffset) + handOffset)
        .seconds(kTweenSeconds)
        .ease(Ease::OutSine);
}

void TutorialHandHandler::playDoubleTap() { handRoot->find<Animator>()->play("IDLE_DOUBLE_TAP"); }

Vec3 TutorialHandHandler::getTargetPosition(const UiRect& uiItem, Vec2 relativeOffset) const {
    const Rect area = uiItem.rect();
    // The offset is a share of the item's size, counted from its centre. For a 200 by 100
    // rectangle centred on 0, 0, an offset of 0.5, -0.5 gives 100, -50, which is a corner.
    const Vec2 local = area.center() + area.size() * relativeOffset;
    return toHandCamera(viewportOf(uiItem, uiItem.object().toWorld({local.x, local.y, 0})));
}

void TutorialHandHandler::onCreate() {
    // Taken once, before later animation can move the wrist. The lean is applied to this vector,
    // so the root is expected to start unturned.
    if (handWrist) _restWrist = handWrist->position() - handRoot->position();
}

void TutorialHandHandler::onLateUpdate() {
    if (_worldPosition) setWorldPosition(*_worldPosition);
    // Must follow the move, because the lean is worked out from where the root now stands.
    keepWristOnScreen();
}

void TutorialHandHandler::keepWristOnScreen() {
    if (!handWrist || !handCam) return;
    const Vec3 tip = handRoot->position();
    // Measured from the hand at rest, so that its tapping does not swing it to and fro.
    float swing = 0;
    // Tries turns of 0, +1, -1, +2, -2 and so on, in units of kSwingStep, and takes the first that
    // keeps the wrist in view, so the hand leans no more than it must. If none does, swing stays 0
    // and the hand is upright.
    for (int step = 0; step <= kMostSwingSteps; ++step) {
        const float turn = kSwingStep * static_cast<float>((step + 1) / 2) * (step % 2 == 0 ? -1.f : 1.f);
        if (!isOnScreen(tip + Quat::angleAxis(turn, Vec3::forward()) * _restWrist)) continue;
        swing = turn;
        break;
    }
    const Quat lean = Quat::angleAxis(swing, Vec3::forward());
    if (handRoot->localRotation() != lean) handRoot->setLocalRotation(lean);
}

bool TutorialHandHandler::isOnScreen(Vec3 worldPoint) const {
    const Vec3 seen = handCam->worldToViewportPoint(worldPoint);
    return seen.x >= kWristMargin && seen.x <= 1 - kWristMargin && seen.y >= kWristMargin && seen.y <= 1 - kWristMargin;
}

Vec3 TutorialHandHandler::toHandCamera(Vec3 viewportPoint) const {
    // The incoming depth is replaced, so the hand keeps its distance from its camera however far
    // away the target is.
    return handCam->viewportToWorldPoint({viewportPoint.x, viewportPoint.y, kHandDepth});
}

Vec3 TutorialHandHandler::viewportOf(const UiRect& item, Vec3 worldPoint) const {
    if (uiCamera) return uiCamera->worldToViewportPoint(worldPoint);
    const Ref<Canvas> canvas = Canvas::rootOf(item.object());
    const std::optional<Vec2> pixel = canvas ? canvas->worldToScreen(worldPoint) : std::nullopt;
    // With no canvas or no pixel to go by, the middle of the screen is used.
    if (!pixel) return {0.5f, 0.5f, 0};
    // Pixels become a share of the screen: 960 on a width of 1920 gives 0.5.
    const Vec2 share = *pixel / Screen::size();
    return {share.x, share.y, 0};
}

}  // namespace corvane
