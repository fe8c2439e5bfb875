#pragma once

#include <deque>

#include "engine/tween/track.h"

namespace corvane {

/// Runs all tweens, in the order they were made. Their callbacks may start, stop and destroy anything.
class TweenPlayer {
public:
    TweenPlayer();

    void play(TweenTrack described);
    void finish(TweenTrack& track);

    /// Calls `action(TweenTrack&)` for the tweens that the object has now and that are not over when their turn comes.
    template <class Action>
    void forEachOn(Ref<SceneObject> object, Action action) {
        for (std::size_t i = 0, count = object ? tracks.size() : 0; i < count; ++i) {
            if (tracks[i].object == object && tracks[i].state != TweenTrack::State::Over) action(tracks[i]);
        }
    }

private:
    void advanceAll();
    void advance(TweenTrack& track);
    void begin(TweenTrack& track);
    void replaceRivalsOf(const TweenTrack& track);
    void show(TweenTrack& track, float progress);

    /// A deque, since callbacks add tweens while a reference to their own is in use.
    std::deque<TweenTrack> tracks;
    /// Its own, so that a shaking label does not change the game's luck.
    RandomGenerator jitter;
};

}  // namespace corvane
