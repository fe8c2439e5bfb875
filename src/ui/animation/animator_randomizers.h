#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace corvane {

class Animator;

/// Starts the animator beside it in one of its states, or fires one of its triggers, chosen by chance when it is
/// created.
class AnimatorRandomAnimation : public Component {
public:
    static void describe(Type<AnimatorRandomAnimation>& type);

private:
    void onCreate() override;

    std::vector<std::string> animationNames;
    /// The names are triggers; otherwise they are states of the first layer, entered at their end.
    bool useTriggers = false;
};

/// Now and then swaps the idle of the animator beside it for another: content binds an animation event to
/// `ChangeIdleAnimation`, which fires the trigger "ChangeAnimation" by chance.
class RandomIdleAnimation : public Component {
public:
    static void describe(Type<RandomIdleAnimation>& type);

    void ChangeIdleAnimation();

private:
    void onStart() override;

    /// From 0 to 1.
    float changePercent = 0;
    Ref<Animator> animator;
};

/// Takes animation events that no one else wants, so that clips can carry them harmlessly.
class DummyAnimationEvent : public Component {
public:
    static void describe(Type<DummyAnimationEvent>& type);

    void AnimationEvent(const std::string& text);
};

}  // namespace corvane
