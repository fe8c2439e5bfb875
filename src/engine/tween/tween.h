#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/track.h"

namespace corvane {

/// The settings of one tween, which starts when the statement that made it ends.
class Tween {
public:
    Tween(const Tween&) = delete;
    ~Tween();

    Tween& seconds(float duration) { return set(track.timing.seconds, duration); }
    /// Start values are read, and a running tween is replaced, only when the delay is over.
    Tween& delay(float duration) { return set(track.timing.delay, duration); }
    Tween& ease(Ease curve) { return set(track.timing.ease, curve); }
    /// Goes on at full speed whatever the time scale.
    Tween& realTime() { return set(track.timing.realTime, true); }
    /// The four above at once, for settings that are prepared once and used often.
    Tween& timing(const TweenTiming& prepared) { return set(track.timing, prepared); }

    /// Starts over, or runs back and forth, until it is stopped.
    Tween& loop() { return set(track.repeat, TweenTrack::Repeat::Loop); }
    Tween& pingPong() { return set(track.repeat, TweenTrack::Repeat::PingPong); }

    /// Positions and rotations are in the world unless one of these is given. Scales are always local.
    Tween& local() { return set(track.space, TweenTrack::Space::Local); }
    Tween& anchored() { return set(track.space, TweenTrack::Space::Anchored); }

    /// Leaves the other axes of a position or scale alone.
    Tween& onlyX() { return set(track.axes, Vec4{1, 0, 0, 0}); }
    Tween& onlyY() { return set(track.axes, Vec4{0, 1, 0, 0}); }

    Tween& named(std::string name) { return set(track.name, std::move(name)); }
    /// Called after each step.
    Tween& eachStep(Callback<> callback) { return set(track.onStep, std::move(callback)); }
    /// Called at the end, but not when the tween is stopped or replaced.
    Tween& then(Callback<> callback) { return set(track.onDone, std::move(callback)); }

private:
    friend class ObjectTweens;

    explicit Tween(TweenTrack described) : track(std::move(described)) {}

    template <class T>
    Tween& set(T& setting, T value) {
        setting = std::move(value);
        return *this;
    }

    TweenTrack track;
};

/// The tweens of one object. They wait while it is inactive and end with it. A new tween replaces a running one of its
/// kind; punches and shakes count as one kind for each property, and value tweens as one for each receiver.
///
/// A "from" tween jumps to the given value at once and returns to the present one.
class ObjectTweens {
public:
    explicit ObjectTweens(Ref<SceneObject> owner) : object(owner) {}

    Tween value(float from, float to, Callback<float> receiver) const;
    Tween value(Vec2 from, Vec2 to, Callback<Vec2> receiver) const;

    Tween moveTo(Vec3 position) const;
    Tween moveFrom(Vec3 position) const;
    Tween moveBy(Vec3 offset) const;

    /// Euler angles; the turn takes the short way.
    Tween rotateTo(Vec3 angles) const;
    Tween rotateFrom(Vec3 angles) const;
    /// About the object's own axes, any number of times round.
    Tween rotateBy(Vec3 angles) const;

    Tween scaleTo(Vec3 scale) const;
    Tween scaleTo(float scale) const { return scaleTo(Vec3::one() * scale); }
    Tween scaleFrom(Vec3 scale) const;
    Tween scaleFrom(float scale) const { return scaleFrom(Vec3::one() * scale); }
    /// Multiplies.
    Tween scaleBy(Vec3 factors) const;

    /// These drive the object's first `Tintable`, and are all one kind.
    Tween colorTo(Color color) const;
    Tween colorFrom(Color color) const;
    Tween fadeTo(float alpha) const;
    Tween fadeFrom(float alpha) const;

    /// A swing that dies away, or a jitter that does. Both end where they began and have no use for an ease.
    Tween punchPosition(Vec3 amount) const;
    Tween punchScale(Vec3 amount) const;
    Tween shakePosition(Vec3 amount) const;
    Tween shakeScale(Vec3 amount) const;

    /// Leaves everything as it is now. Harmless when the object is gone.
    void stop() const;
    void stop(TweenKind kind) const;
    void stop(std::string_view name) const;
    /// Jumps each tween to its end and calls its `then`.
    void finish() const;
    /// A tween in its delay counts.
    bool isRunning() const;

private:
    Tween make(TweenKind kind, TweenTrack::Property property, TweenTrack::Goal goal, Vec4 amount,
               Vec4 axes = Vec4::one()) const;

    Ref<SceneObject> object;
};

/// Animates an object, by default for one second and easing out exponentially:
///
///     tween(panel).scaleFrom(2.5f).seconds(0.25f).ease(Ease::Spring).realTime().then({this, &Popup::onShown});
///     tween(this).value(0, coins, {this, &Results::showCoins}).delay(1.4f);
///     tween(arrow).stop();
inline ObjectTweens tween(Ref<SceneObject> object) { return ObjectTweens(object); }
inline ObjectTweens tween(Ref<Component> component) { return ObjectTweens(component ? &component->object() : nullptr); }

}  // namespace corvane
