/*
 * Moves a model along a list of waypoints each frame, turning round at both ends. `Idle` holds the
 * movement still while a routine plays the idle clip and waits.
 */
#include "ui/animation/ui_3d_animation_helper.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/describe.h"

namespace corvane {

void UI3DAnimationHelper::describe(Type<UI3DAnimationHelper>& type) {
    DESCRIBE_FIELDS(type, ObjectToMove, speed, targetList, pos, moveBack, Idle, IdleAnim, walkAnim, IdleTime);
}

void UI3DAnimationHelper::play(const std::string& clip) const {
    if (const Ref<ClipPlayer> player = ObjectToMove->find<ClipPlayer>()) player->play(clip);
}

void UI3DAnimationHelper::onUpdate() {
    if (Idle) return;
    target = targetList.at(static_cast<std::size_t>(pos));
    const Vec3 goal = target->position();
    ObjectToMove->setPosition(moveTowards(ObjectToMove->position(), goal, speed * Time::delta()));
    ObjectToMove->lookAt(goal);
    // The exact comparison relies on `moveTowards` stopping on the goal and not passing it.
    if (ObjectToMove->position() != goal) return;

    if (!moveBack) ++pos;
    if (pos == static_cast<int>(targetList.size())) {
        moveBack = true;
        pauseAtEnd();
    }
    // With three waypoints, `pos` goes from 2 to 3 at the last one and is brought back to 2 here,
    // a valid index. After the pause the model is already there, so the next update moves on to 1.
    if (moveBack) --pos;
    if (pos < 0) {
        pos = 0;
        moveBack = false;
        pauseAtEnd();
    }
}

void UI3DAnimationHelper::pauseAtEnd() {
    Idle = true;
    start(IdleFor(IdleTime, false));
}

Routine UI3DAnimationHelper::IdleFor(float waitTime, bool move) {
    play(IdleAnim);
    co_await seconds(waitTime);
    Idle = move;
    play(walkAnim);
}

}  // namespace corvane
