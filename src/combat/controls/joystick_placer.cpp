#include "combat/controls/joystick_placer.h"

#include "combat/controls/joystick_handler.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "level/session/level_controller.h"
#include "ui/helpers/screen_helper.h"
#include "ui/mission/pause_screen_handler.h"

namespace corvane {
namespace {

// The stick's area, as shares of the screen.
constexpr float kAreaWidth = 0.33f;
constexpr float kAreaWidthBesideNotch = 0.28f;
constexpr float kAreaHeight = 0.5f;

bool isInStickArea(Vec2 point) {
    const Vec2 screen = Screen::size();
    const float width = ScreenHelper::IsAnyAdjustmentNeeded() ? kAreaWidthBesideNotch : kAreaWidth;
    return point.x < width * screen.x && point.y < kAreaHeight * screen.y;
}

bool isGameRunning() {
    const Ref<LevelController> level = LevelController::Instance();
    return !level || level->gameRunning;
}

bool isPaused() {
    const Ref<LevelController> level = LevelController::Instance();
    return level && level->pauseScreen && level->pauseScreen->isPaused();
}

}  // namespace

void JoystickPlacer::onEnable() {
    _joystickHandler = findInChildren<JoystickHandler>(Search::InactiveToo);
    // Before any update, so that the hero never steers by the last frame's stick.
    Input::refreshed().add(this, &JoystickPlacer::readTouches);
}

void JoystickPlacer::onDisable() { Input::refreshed().removeOwnedBy(*this); }

void JoystickPlacer::readTouches() {
    if (isPaused()) return;
    if (_touchId) followScreenSize();
    if (_touchId) followFinger();
    if (!_touchId) findFinger();
}

void JoystickPlacer::onAppFocus(bool hasFocus) {
    if (hasFocus && _touchId) release();
}

void JoystickPlacer::followFinger() {
    const Touch* touch = Input::findTouch(*_touchId);
    if (!touch || touch->isLifted()) return release();
    if (touch->phase == TouchPhase::Moved && isGameRunning()) _joystickHandler->OnDrag(touch->position);
}

void JoystickPlacer::findFinger() {
    for (const Touch& touch : Input::touches()) {
        if (touch.phase != TouchPhase::Began || !isInStickArea(touch.position)) continue;
        _touchId = touch.id;
        OnPointerDown(touch.position);
    }
}

void JoystickPlacer::OnPointerDown(Vec2 point) {
    if (!isGameRunning() || !placeStick(point)) return;
    _placedShare = point / Screen::size();
    _placedScreenSize = Screen::size();
    _joystickHandler->OnPointerDown(point);
}

bool JoystickPlacer::placeStick(Vec2 point) {
    const std::optional<Vec2> local = uiRect().screenToLocal(point);
    if (!local) return false;
    UiRect& stick = _joystickHandler->uiRect();
    stick.object().setLocalPosition(Vec3::fromXY(*local));
    stick.setAnchoredPosition(componentMax(stick.anchoredPosition(), stick.size() / 2));
    return true;
}

/// A window resized under a held finger changes the canvas, and a stick left where it was in the old one would lie
/// far from the finger, which would then pull it one way for as long as it stays down. So the stick moves to the
/// same share of the new screen, as the finger's own position does.
void JoystickPlacer::followScreenSize() {
    if (!_placedShare || Screen::size() == _placedScreenSize) return;
    _placedScreenSize = Screen::size();
    placeStick(*_placedShare * Screen::size());
}

void JoystickPlacer::release() {
    _joystickHandler->OnPointerUp();
    _touchId.reset();
    _placedShare.reset();
}

}  // namespace corvane
