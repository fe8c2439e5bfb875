/*
 * Brings chance into animators: one component picks a state or trigger once, at creation, while
 * another rolls each time an animation event calls it. A third only receives events.
 */
#include "ui/animation/animator_randomizers.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/describe.h"

namespace corvane {
namespace {

constexpr std::string_view kChangeTrigger = "ChangeAnimation";

}  // namespace

void AnimatorRandomAnimation::describe(Type<AnimatorRandomAnimation>& type) {
    DESCRIBE_FIELDS(type, animationNames, useTriggers);
}

void AnimatorRandomAnimation::onCreate() {
    // The index below needs at least one name; with none, the animator is left as it is.
    if (animationNames.empty()) return;
    const std::string& name = animationNames[Random::range(0, static_cast<int>(animationNames.size()))];
    const Ref<Animator> animator = find<Animator>();
    if (useTriggers) {
        animator->setTrigger(name);
    } else {
        animator->play(name, 0, 1);
    }
}

void RandomIdleAnimation::describe(Type<RandomIdleAnimation>& type) {
    DESCRIBE_FIELDS(type, changePercent);
    DESCRIBE_METHODS(type, ChangeIdleAnimation);
}

void RandomIdleAnimation::onStart() { animator = find<Animator>(); }

void RandomIdleAnimation::ChangeIdleAnimation() {
    // With `changePercent` at 0.25, about one call in four fires the trigger. The animator is the
    // one found in `onStart`.
    if (Random::value() <= changePercent) animator->setTrigger(std::string(kChangeTrigger));
}

void DummyAnimationEvent::describe(Type<DummyAnimationEvent>& type) { DESCRIBE_METHODS(type, AnimationEvent); }

void DummyAnimationEvent::AnimationEvent(const std::string&) {}

}  // namespace corvane
