/*
 * Keeps all tracks and moves them on once in each tweens phase. A track enters through `play`,
 * waits as Delayed, is made Running by `begin`, and turns Over when it finishes, is stopped or is
 * replaced. Callbacks can reach the player at any point of this, so tracks are only marked while a
 * walk is under way and erased after it.
 */
#include "engine/tween/tween_player.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace corvane {
namespace {

using State = TweenTrack::State;

/// Frame times do not add up exactly, and a tween of 15 frames must not take 16.
constexpr double kTimeTolerance = 1e-5;

// An exception from a receiver or callback ends that call alone; the other tweens still get their
// turn. The object may be gone by then, hence the substitute for its path.
template <class Action>
void guarded(const TweenTrack& track, Action action) {
    try {
        action();
    } catch (...) {
        Log::caughtException(track.object ? track.object->path() : "a tween");
    }
}

}  // namespace

TweenPlayer::TweenPlayer() {
    Engine::onPhase(Phase::Tweens, [] { runState<TweenPlayer>().advanceAll(); });
}

void TweenPlayer::play(TweenTrack described) {
    if (!described.object) return;
    if (!described.findTarget()) {
        return Log::error("The object has no colour or rectangle for this tween to change", described.object->path());
    }
    TweenTrack& track = tracks.emplace_back(std::move(described));
    // The jump happens even when a delay follows. Rivals go first: a running punch is put back to
    // rest, and that is the value to return to.
    if (track.goal == TweenTrack::Goal::From) {
        replaceRivalsOf(track);
        track.jumpToStart();
    }
    if (track.timing.delay <= 0) begin(track);
}

void TweenPlayer::finish(TweenTrack& track) {
    if (!track.hasTarget()) return;
    // A delayed track has not read its start values yet. Over is set after this, since `begin`
    // sets Running, and before the callbacks, so that they find this track over.
    if (track.state == State::Delayed) begin(track);
    track.state = State::Over;
    show(track, 1);
    guarded(track, track.onDone);
}

void TweenPlayer::advanceAll() {
    // Tracks added by callbacks lie beyond the count and wait for the next frame.
    for (std::size_t i = 0, count = tracks.size(); i < count; ++i) advance(tracks[i]);
    std::erase_if(tracks, [](const TweenTrack& track) { return track.state == State::Over || !track.hasTarget(); });
}

void TweenPlayer::advance(TweenTrack& track) {
    if (track.state == State::Over || !track.hasTarget() || !track.object->isActive()) return;
    const float delta = track.timing.realTime ? Time::unscaledDelta() : Time::delta();
    if (delta <= 0) return;

    track.age += delta;
    const double elapsed = track.age - track.timing.delay;
    if (elapsed + kTimeTolerance < 0) return;
    if (track.state == State::Delayed) begin(track);

    // A repeating tween of no length finishes at once, which also keeps zero out of the division
    // below.
    const bool repeats = track.repeat != TweenTrack::Repeat::Once && track.timing.seconds > 0;
    if (!repeats && elapsed + kTimeTolerance >= track.timing.seconds) return finish(track);

    // Two laps make one trip there and back. With 0.5 seconds and 0.8 elapsed this is 1.6, which a
    // loop shows as 0.6 and a ping-pong as 0.4.
    const auto laps = static_cast<float>(std::fmod(std::max(elapsed, 0.0) / track.timing.seconds, 2));
    show(track, track.repeat == TweenTrack::Repeat::PingPong ? pingPong(laps, 1) : repeat(laps, 1));
}

// Rivals are put back before the start is read, or a replaced punch would leave its swing in it.
// This track is not Running until the end, so it cannot replace itself.
void TweenPlayer::begin(TweenTrack& track) {
    replaceRivalsOf(track);
    track.readStart();
    track.state = State::Running;
}

void TweenPlayer::replaceRivalsOf(const TweenTrack& track) {
    for (TweenTrack& rival : tracks) {
        if (rival.state != State::Running || !rival.competesWith(track)) continue;
        rival.state = State::Over;
        // Or a run of punches would carry the object away.
        if (rival.returnsToStart() && rival.hasTarget()) rival.show(1, jitter);
    }
}

void TweenPlayer::show(TweenTrack& track, float progress) {
    guarded(track, [&] {
        track.show(progress, jitter);
        track.onStep();
    });
}

}  // namespace corvane
