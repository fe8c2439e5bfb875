#include "engine/animation/animation_player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/run_state.h"
#include "engine/scene/engine.h"

namespace corvane {
namespace {

/// A frame that swallows many loops of a clip repeats its events this often at most.
constexpr int kMostLoopsInAFrame = 8;

}  // namespace

/// Advances the enabled players, in the order in which they were enabled.
class AnimationSystem : public Tracked {
public:
    AnimationSystem() { Engine::onPhase(Phase::Animation, {this, &AnimationSystem::advanceAll}); }

    void add(AnimationPlayer& player) {
        if (!std::exchange(player.isListed, true)) players.emplace_back(player);
    }

private:
    void advanceAll() {
        // Events may enable further players, which then join this same pass.
        for (std::size_t i = 0; i < players.size(); ++i) {
            AnimationPlayer* player = players[i].get();
            if (!player || !player->isActiveAndEnabled()) continue;
            player->guarded([&] { player->advance(player->realTime ? Time::unscaledDelta() : Time::delta()); });
        }
        std::erase_if(players, [](const Ref<AnimationPlayer>& player) {
            return !player || !(player->isListed = player->isActiveAndEnabled());
        });
    }

    std::vector<Ref<AnimationPlayer>> players;
};

void AnimationPlayer::onEnable() { runState<AnimationSystem>().add(*this); }

void AnimationPlayer::rebind() { bones.bind(object(), boundary()); }

Rig& AnimationPlayer::rig() {
    if (!bones.isBound()) rebind();
    return bones;
}

void AnimationPlayer::advance(float seconds) {
    dueEvents.clear();
    if (!animate(seconds)) return;
    bones.apply();
    for (std::size_t i = 0; i < dueEvents.size() && isAlive(); ++i) raise(*dueEvents[i]);
}

void AnimationPlayer::passEvents(const AnimationClip& clip, float from, float to) {
    if (clip.events.empty() || to <= from) return;
    const int firstLoop = clip.loop ? floorToInt(from) : 0;
    const int lastLoop = clip.loop ? std::min(floorToInt(to), firstLoop + kMostLoopsInAFrame) : 0;
    for (int loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const ClipEvent& event : clip.events) {
            const float time = static_cast<float>(loop) + event.at;
            // An event at the very start is due with the first step; any other as soon as its time is reached.
            if (event.at == 0 ? from <= time && time < to : from < time && time <= to) dueEvents.push_back(&event);
        }
    }
}

/// A model is often a child of the unit that it shows, so an event rises until something takes it.
void AnimationPlayer::raise(const ClipEvent& event) {
    Ref<SceneObject> receiver = object();
    while (receiver && !receiver->callMethod(event.method, event.argument)) receiver = receiver->parent();
}

}  // namespace corvane
