/*
 * Keeps a gesture for each finger that is held and advances them all in `dispatch`. New fingers
 * are aimed first, held ones are moved or released, the focused input field reads its keys, and
 * only then are the new presses and the wheel sent. A gesture remembers the objects found when its
 * finger landed, so later events go to those and not to whatever has come under the finger since.
 * Turning the router off ends the held gestures without a click.
 */
#include "engine/ui/pointer_router.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"

namespace corvane {
namespace {

// `Argument` is deduced from the method alone. Handlers must also be components, or the reference
// cast throws. Each is checked just before its call, so one that an earlier handler disabled is
// passed over.
template <class Handler, class Argument>
void send(const Ref<SceneObject>& target, void (Handler::*method)(Argument), std::type_identity_t<Argument> argument) {
    if (!target) return;
    target->forEach<Handler>([&](Handler& handler) {
        if (dynamic_cast<Component&>(handler).isActiveAndEnabled()) (handler.*method)(argument);
    });
}

Ref<SceneObject> colliderHandlerAt(Vec2 pixel) {
    // No ray is cast unless some object listens for such taps.
    const Ref<Camera> camera = findAny<ColliderTapHandler>() ? Camera::main() : nullptr;
    const auto hit = camera ? Physics::raycast(camera->screenPointToRay(pixel), camera->farClip) : std::nullopt;
    return hit ? nearestHandler<ColliderTapHandler>(hit->object()) : nullptr;
}

}  // namespace

PointerRouter::PointerRouter() { Engine::onPhase(Phase::UiEvents, {this, &PointerRouter::dispatch}); }

void PointerRouter::dispatch() {
    // A finger that lands in this frame aims at what the screen showed, before another finger's release can open a
    // screen under it: the tap that closes one screen never presses the next one's button. Its press is sent after
    // the releases, as a release and a press of one button in one frame leave it held.
    std::vector<Gesture> landed;
    if (isEnabled) {
        for (const Touch& touch : Input::touches()) {
            if (touch.phase == TouchPhase::Began) landed.push_back(aim(touch));
        }
    }
    for (std::size_t i = 0; i < gestures.size();) {
        // What went away under a finger is let go of: when it comes back, that finger does not press it.
        if (gestures[i].pressed && !hasHandler<PressHandler>(*gestures[i].pressed)) gestures[i].pressed = nullptr;
        const Touch* touch = isEnabled ? Input::findTouch(gestures[i].event.finger) : nullptr;
        // A known finger that begins again has been lifted in between, so its old gesture ends
        // here without a click.
        const bool continues = touch && touch->phase != TouchPhase::Began;
        // Comes before the release, so that the last bit of movement still counts towards the
        // drag.
        if (continues) move(gestures[i], *touch);
        if (continues && !touch->isLifted()) {
            ++i;
            continue;
        }
        // Only a regular end may click. A lift in another phase, a lost finger or a disabled
        // router just lets go.
        release(gestures[i], continues && touch->phase == TouchPhase::Ended);
        gestures.erase(gestures.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (!isEnabled) return;

    // Keys go to the field that had the focus before this frame's presses can end its editing.
    if (const Ref<InputField> field = InputField::focused()) field->guarded([&] { field->readKeys(); });
    for (Gesture& gesture : landed) gestures.push_back(press(std::move(gesture)));
    if (Input::wheel() != 0) {
        send(nearestHandler<WheelHandler>(Ui::objectAt(Input::pointerPosition())), &WheelHandler::onWheel,
             Input::wheel());
    }
}

PointerRouter::Gesture PointerRouter::aim(const Touch& touch) {
    const Ref<SceneObject> hit = Ui::objectAt(touch.position);
    return {.event = {touch.id, touch.position, {}, touch.position},
            .pressed = nearestHandler<PressHandler>(hit),
            .dragged = nearestHandler<DragHandler>(hit),
            .tappedInWorld = Ui::isOverUi(touch.position) ? nullptr : colliderHandlerAt(touch.position)};
}

PointerRouter::Gesture PointerRouter::press(Gesture gesture) {
    // A press on the focused field itself leaves its editing alone.
    if (const Ref<InputField> field = InputField::focused(); field && gesture.pressed.get() != &field->object()) {
        field->guarded([&] { field->endEditing(); });
    }
    // A finger on a gliding list catches it.
    if (const Ref<ScrollView> list = gesture.dragged ? gesture.dragged->find<ScrollView>() : nullptr) list->stop();
    send(gesture.pressed, &PressHandler::onPointerDown, gesture.event);
    return gesture;
}

void PointerRouter::move(Gesture& gesture, const Touch& touch) const {
    PointerEvent& event = gesture.event;
    // The exchange stores the new position and yields the old one: from (10, 10) to (13, 10) the
    // delta is (3, 0).
    event.delta = touch.position - std::exchange(event.position, touch.position);
    if (event.delta == Vec2{}) return;

    if (!gesture.isDragging) {
        // Measured from where the finger landed, so slow movement adds up over the frames.
        if (distance(event.position, event.pressPosition) <= dragThreshold) return;
        gesture.isDragging = true;
        gesture.tappedInWorld = nullptr;
        // Another object takes over, so the pressed one gets its release now and is forgotten,
        // which rules out a click or a second release later. An object that handles both keeps its
        // press.
        if (gesture.dragged && gesture.dragged != gesture.pressed) {
            send(std::exchange(gesture.pressed, nullptr), &PressHandler::onPointerUp, event);
        }
        send(gesture.dragged, &DragHandler::onDragBegin, event);
    }
    send(gesture.dragged, &DragHandler::onDrag, event);
}

void PointerRouter::release(const Gesture& gesture, bool mayClick) {
    const PointerEvent& event = gesture.event;
    // Decided before any event is sent, because a handler of the release may change what lies
    // under the finger.
    const bool clicks = mayClick && gesture.pressed && Ui::tapTargetAt(event.position) == gesture.pressed;
    send(gesture.pressed, &PressHandler::onPointerUp, event);
    if (clicks) send(gesture.pressed, &PressHandler::onPointerClick, event);
    if (gesture.isDragging) send(gesture.dragged, &DragHandler::onDragEnd, event);
    if (mayClick) send(gesture.tappedInWorld, &ColliderTapHandler::onColliderTap, event);
}

}  // namespace corvane
