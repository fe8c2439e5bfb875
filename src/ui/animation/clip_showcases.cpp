/*
 * Drives clip players without an animator graph: a three-step cycle for showing off a unit, a
 * speed set once at creation, and a routine that plays clips at random. The cycle advances at most
 * one step a frame, and its timed steps count from the last clip it started.
 */
#include "ui/animation/clip_showcases.h"

#include "combat/attack/attack_handler.h"
#include "enemies/ai_handler.h"
#include "engine/animation/clip_player.h"
#include "engine/core/random.h"
#include "engine/scene/describe.h"

namespace corvane {

void AnimationRotator::onStart() {
    _animation = find<ClipPlayer>();
    _attackHandler = find<AttackHandler>();
    _aiHandler = find<AIHandler>();
    _animation->play();
    _stamp = Time::now();
    _animState = 0;
}

// Returns whether the cycle may move on, either because the clip has just started or because there
// is none to play. Without a run clip, step 0 passes at once and the attack comes three seconds
// after the idle began, not eight.
bool AnimationRotator::playNext(std::string_view clip, bool isDue) {
    // A missing clip is passed over at once, and the time it would have had is not counted afresh.
    if (clip.empty() || !_animation->hasClip(clip)) return true;
    if (!isDue) return false;
    _animation->play(clip);
    _stamp = Time::now();
    return true;
}

void AnimationRotator::onUpdate() {
    const float waited = Time::now() - _stamp;
    const std::string_view run = _aiHandler ? std::string_view(_aiHandler->run) : "";
    const std::string_view idle = _aiHandler ? std::string_view(_aiHandler->idle) : "";
    const std::string_view attack = _attackHandler ? std::string_view(_attackHandler->getAttackAnimation()) : "";
    bool isDone = false;
    switch (_animState) {
        case 0: isDone = playNext(run, waited > kIdleSeconds); break;
        case 1: isDone = playNext(attack, waited > kRunSeconds); break;
        // The attack has no fixed length here, so the idle waits until the player has stopped.
        default: isDone = playNext(idle, !_animation->isPlaying()); break;
    }
    if (isDone) _animState = (_animState + 1) % 3;
}

void AnimationSpeed::describe(Type<AnimationSpeed>& type) { DESCRIBE_FIELDS(type, Speed); }

void AnimationSpeed::onCreate() { find<ClipPlayer>()->setAllSpeeds(Speed); }

void RandomAnimationPlayer::describe(Type<RandomAnimationPlayer>& type) { DESCRIBE_FIELDS(type, AnimationClips); }

Routine RandomAnimationPlayer::playAtRandom() {
    while (true) {
        co_await seconds(Random::range(kShortestWait, kLongestWait));
        // Checked after every wait, so an empty list or a missing player costs one turn and the
        // loop goes on.
        if (!AnimationClips.empty() && animationComponent) animationComponent->play(Random::pick(AnimationClips));
    }
}

}  // namespace corvane
