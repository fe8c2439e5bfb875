/*
 * Warps the ship in when the button is first enabled in a run, and opens the reward panel when it
 * is pressed. The warp is a routine that starts tweens and waits between them, about one second in
 * all. A flag in the run's state tells whether the warp has started, and a member flag tells
 * whether it is still under way. Both the routine and an enable after an interrupted warp end in
 * settle(), which decides what is shown.
 */
#include "rewards/daily/daily_login_button.h"

#include "engine/core/run_state.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "shell/audio/audio_manager.h"
#include "state/wait_utils.h"
#include "ui/motion/constant_rotation.h"
#include "ui/motion/sine_movement.h"

namespace corvane {
namespace {

struct ShipWarp {
    bool isShown = false;
};

constexpr Vec3 kFlashStart{2000, 0, 0};
constexpr Vec3 kArrival{60, 0, 0};
constexpr Vec3 kFlashStretch{5, 2, 2};
constexpr Vec3 kShipSquashed{0.5f, 0.1f, 0.1f};
constexpr Vec3 kShipScale{0.6f, 0.6f, 0.6f};
constexpr Vec3 kRestingAngles{-18.16f, 58.7f, -360};
constexpr TweenTiming kFlashRush{.seconds = 0.3f, .ease = Ease::InOutSine};
constexpr TweenTiming kShipGlide{.seconds = 0.4f, .ease = Ease::InOutSine};
constexpr TweenTiming kTurnIn{.seconds = 2, .ease = Ease::OutBack};
constexpr float kFlashFade = 0.2f;
constexpr float kShipGrowth = 0.8f;

Quat turnedAway() { return Quat{0.2f, -0.3f, 0.1f, -0.9f}.normalized(); }

}  // namespace

void DailyLoginButton::describe(Type<DailyLoginButton>& type) {
    DESCRIBE_FIELDS(type, mesh, glow, movementScript, ratator, ratatorObject, notificationOBJ, textObj, warpSound,
                    dailyRewardPanel);
    DESCRIBE_METHODS(type, ButtonPressed);
}

bool& DailyLoginButton::didShowShipAnim() { return runState<ShipWarp>().isShown; }

void DailyLoginButton::onEnable() {
    if (!didShowShipAnim()) {
        start(ShipShowAnim());
    } else if (isShowingShipAnim) {
        // Hidden during the warp, which ended with the object's routines.
        tween(glow).stop();
        tween(mesh).stop();
        tween(ratatorObject).stop();
        mesh->setLocalScale(kShipScale);
        ratatorObject->setLocalRotation(turnedAway());
        settle();
    }
}

void DailyLoginButton::ButtonPressed() {
    if (dailyRewardPanel) dailyRewardPanel->setActive(true);
}

Routine DailyLoginButton::ShipShowAnim() {
    isShowingShipAnim = true;
    // Set before the first wait, so an enable in the middle of the warp takes the cut-short branch
    // of onEnable() instead of starting a second routine.
    didShowShipAnim() = true;
    mesh->setActive(false);
    glow->setActive(true);
    textObj->setActive(false);
    glow->setLocalPosition(kFlashStart);
    co_await WaitUtils::General::WaitFor200Ms;

    if (warpSound != SoundIds::SOUND_NONE && AudioManager::Instance()) AudioManager::Instance()->playSound(warpSound);
    co_await WaitUtils::General::WaitFor200Ms;

    ratator->setEnabled(false);
    // The rush lasts 0.3 seconds, as long as the wait below, so the ship appears at kArrival just
    // as the flash gets there.
    tween(glow).moveTo(kArrival).local().timing(kFlashRush);
    glow->setLocalScale(kFlashStretch);
    co_await WaitUtils::General::WaitFor300Ms;

    tween(glow).scaleTo(Vec3{}).local().seconds(kFlashFade);
    mesh->setActive(true);
    mesh->setLocalPosition(kArrival);
    // The glide, growth and turn take 0.4, 0.8 and 2 seconds and outlast the last 300 ms wait.
    // settle() therefore runs while they still move and leaves position, scale and rotation alone.
    tween(mesh).moveTo(Vec3{}).local().timing(kShipGlide);
    mesh->setLocalScale(kShipSquashed);
    tween(mesh).scaleTo(kShipScale).local().seconds(kShipGrowth);
    ratatorObject->setLocalRotation(turnedAway());
    tween(ratatorObject).rotateTo(kRestingAngles).local().timing(kTurnIn);
    co_await WaitUtils::General::WaitFor300Ms;
    settle();
}

void DailyLoginButton::settle() {
    mesh->setActive(true);
    glow->setActive(false);
    textObj->setActive(true);
    ratator->setEnabled(notificationOBJ->isActive());
    isShowingShipAnim = false;
}

}  // namespace corvane
