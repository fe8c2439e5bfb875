#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace corvane {

class AIHandler;
class AttackHandler;
class ClipPlayer;

/// Shows off a unit in a menu: it idles, runs, attacks and idles again, on game time. A clip the unit lacks is
/// skipped.
class AnimationRotator : public Component {
public:
    static constexpr float kIdleSeconds = 5;
    static constexpr float kRunSeconds = 3;

private:
    void onStart() override;
    void onUpdate() override;
    bool playNext(std::string_view clip, bool isDue);

    Ref<ClipPlayer> _animation;
    Ref<AttackHandler> _attackHandler;
    Ref<AIHandler> _aiHandler;
    float _stamp = 0;
    /// Waiting to run, waiting to attack, waiting for the attack to end.
    int _animState = 0;
};

/// Gives every clip of the clip player beside it one speed, when it is created.
class AnimationSpeed : public Component {
public:
    static void describe(Type<AnimationSpeed>& type);

private:
    void onCreate() override;

    float Speed = 0.1f;
};

/// Plays one of its clips by chance every two to five seconds of game time, for as long as it is enabled.
class RandomAnimationPlayer : public Component {
public:
    static void describe(Type<RandomAnimationPlayer>& type);

    static constexpr float kShortestWait = 2;
    static constexpr float kLongestWait = 5;

private:
    void onStart() override { animationComponent = find<ClipPlayer>(); }
    void onEnable() override { playing = start(playAtRandom()); }
    void onDisable() override { playing.stop(); }
    Routine playAtRandom();

    /// Names of clips of the clip player.
    std::vector<std::string> AnimationClips;
    Ref<ClipPlayer> animationComponent;
    RoutineHandle playing;
};

}  // namespace corvane
