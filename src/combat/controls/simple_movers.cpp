/*
 * Moves a body towards the ground under a held mouse button, or steps and turns an object over a
 * grid by keys. For the walker, each update first stops the body, then may take a new destination
 * from the cursor and hands it to `walk`, which sets the velocity again. The flags in the shared
 * run state can end that update early.
 */
#include "combat/controls/simple_movers.h"

#include "combat/camera/camera_main.h"
#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"

namespace corvane {
namespace {

constexpr float kCursorReach = 1000;
constexpr float kArrivalDistance = 1;
constexpr float kTurnRate = 10;
constexpr float kCellProbeRadius = 0.1f;

}  // namespace

void ClickToMove::describe(Type<ClickToMove>& type) { DESCRIBE_FIELDS(type, speed, controller); }

ClickToMove::Shared& ClickToMove::shared() { return runState<Shared>(); }

void ClickToMove::onStart() {
    // Starting with its own place as the destination, the walker stands still until the first
    // press.
    position = object().position();
    shared().busy = false;
}

void ClickToMove::onUpdate() {
    controller->setVelocity({});
    if (shared().busy) return;

    const Ray cursor = CameraMain::main()->screenPointToRay(Input::pointerPosition());
    const std::optional<CastHit> hit = Physics::raycast(cursor, kCursorReach);
    // A cursor over nothing keeps the last point.
    if (hit) shared().cursorPosition = hit->point;
    if (shared().attack || shared().die) return;

    // A press on a player or an enemy keeps the old destination.
    const bool isOverGround = hit && !hit->object().hasTag("Player") && !hit->object().hasTag("Enemy");
    const Touch* button = Input::findTouch(Input::kMouseFinger);
    if (isOverGround && button && !button->isLifted()) position = hit->point;
    walk();
}

void ClickToMove::walk() {
    const Vec3 way = position - object().position();
    if (way.length() <= kArrivalDistance) return;
    // Closes a share of the remaining angle: at 0.02 seconds a frame, a fifth of it.
    object().setRotation(slerp(object().rotation(), Quat::lookAlong(way.flat()), kTurnRate * Time::delta()));
    controller->setVelocity(object().forward() * speed);
}

void AvatarMovement::describe(Type<AvatarMovement>& type) { DESCRIBE_FIELDS(type, cellSize); }

void AvatarMovement::onUpdate() {
    if (Input::wasReleased(Key::Up)) step(object().forward());
    if (Input::wasReleased(Key::Down)) step(-object().forward());
    if (Input::wasReleased(Key::Left)) object().turnAbout(Vec3::up(), -90);
    if (Input::wasReleased(Key::Right)) object().turnAbout(Vec3::up(), 90);
}

void AvatarMovement::step(Vec3 direction) {
    const Vec3 destination = object().position() + direction * static_cast<float>(cellSize);
    // The small probe tests only the middle of the destination cell; a collider there cancels the
    // step.
    if (Physics::overlapSphere(destination, kCellProbeRadius).empty()) object().setPosition(destination);
}

}  // namespace corvane
