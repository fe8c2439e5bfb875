/*
 * Times an attack by counted shots instead of seconds: the pose is held while a routine watches
 * the counter, then released.
 */
#include "enemies/boss/clip_timed_action.h"

namespace corvane {

namespace {

constexpr float kRecoverySeconds = 0.5f;

}  // namespace

bool ClipTimedAction::fireInPose(const std::string& onTrigger, std::string offTrigger, int shots, bool hasBones) {
    if (!hasBones || !animator()) {
        giveUp("the boss lacks its bones or its animator");
        return false;
    }
    // Cleared before the pose begins, so shots of an earlier use don't count towards this one.
    shotsFired = 0;
    holdPose(onTrigger, std::move(offTrigger));
    run(endAfterShots(shots));
    return true;
}

// Nothing here raises the counter; the derived action must do so for each shot. With 0 shots the
// pose is released at once.
Routine ClipTimedAction::endAfterShots(int shots) {
    while (shotsFired < shots) co_await endOfFrame();
    releasePose();
    co_await endAfter(kRecoverySeconds);
}

}  // namespace corvane
