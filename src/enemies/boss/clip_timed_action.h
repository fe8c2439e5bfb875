#pragma once

#include "enemies/boss/boss_action.h"

namespace corvane {

/// An attack whose shots are fired by the events of a looping pose, so that the clip sets its rhythm.
class ClipTimedAction : public BossAction {
protected:
    /// Holds the pose until `shotsFired` reaches `shots`, and ends half a second later. A boss without the bones that
    /// the action fires from, or without an animator, gives up instead, and it gives false.
    bool fireInPose(const std::string& onTrigger, std::string offTrigger, int shots, bool hasBones);

    int shotsFired = 0;

private:
    Routine endAfterShots(int shots);
};

}  // namespace corvane
