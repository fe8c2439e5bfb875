/*
 * Declares an action that stands in for whichever of its steps is current, and answers for that
 * step when asked whether it may be interrupted.
 */
#pragma once

#include "enemies/boss/boss_action.h"

namespace corvane {

/// Runs several actions, one after another, as one.
class SequentialAction : public BossAction {
public:
    static void describe(Type<SequentialAction>& type);

    void Initialize() override;
    void AnimationEvent(std::string_view name) override;
    bool isInterruptible() const override { return !currentAction() || currentAction()->isInterruptible(); }

    std::vector<AssetRef<BossAction>> BossActionsSequence;

private:
    void onStart() override;
    void onStop() override;

    void startNextAction();
    void stopListening();
    BossAction* currentAction() const;

    // Is -1 until the first start, and stays on the last step after the sequence ends.
    int currentActionIndex = -1;
};

}  // namespace corvane
