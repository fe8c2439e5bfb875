/*
 * Runs a list of actions as a chain: it listens for the end of the current step, and that signal
 * starts the next one. The current index is the state all methods share, and -1 means that no step
 * has begun. At most one step is listened to at a time, so each change of step drops the old
 * listener first.
 */
#include "enemies/boss/sequential_action.h"

#include "engine/scene/describe.h"

namespace corvane {

void SequentialAction::describe(Type<SequentialAction>& type) { DESCRIBE_FIELDS(type, BossActionsSequence); }

void SequentialAction::Initialize() {
    for (AssetRef<BossAction>& action : BossActionsSequence) {
        // The sequence runs copies of its own, and the copy must be in place before Initialize so
        // that the setup lands on it.
        action = cloneAsset(action);
        action->Initialize();
    }
}

void SequentialAction::onStart() {
    // Must come before the reset, because the old index is what leads to the step that still holds
    // the listener.
    stopListening();
    currentActionIndex = -1;
    startNextAction();
}

void SequentialAction::onStop() {
    // A step that finishes in spite of the stop must not set the rest going, least of all on a dead boss.
    stopListening();
    if (currentAction()) currentAction()->StopAction();
}

void SequentialAction::startNextAction() {
    stopListening();
    // The signed size matters: an empty list gives -1 >= -1 and ends at once, while three steps
    // end at index 2.
    if (currentActionIndex >= std::ssize(BossActionsSequence) - 1) return callActionEnded();

    ++currentActionIndex;
    // Subscribed before the start, since a step such as ScaleSpeedAction ends inside its own
    // start.
    currentAction()->ActionEnded.add(this, &SequentialAction::startNextAction);
    currentAction()->StartAction(&boss(), &target());
}

void SequentialAction::stopListening() {
    if (currentAction()) currentAction()->ActionEnded.removeOwnedBy(*this);
}

void SequentialAction::AnimationEvent(std::string_view name) {
    if (currentAction()) currentAction()->AnimationEvent(name);
}

BossAction* SequentialAction::currentAction() const {
    return currentActionIndex < 0 ? nullptr : BossActionsSequence[static_cast<std::size_t>(currentActionIndex)].get();
}

}  // namespace corvane
