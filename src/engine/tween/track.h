#pragma once

#include <string>
#include <variant>

#include "engine/core/callback.h"
#include "engine/core/random.h"
#include "engine/core/vector.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_targets.h"

namespace corvane {

class SceneObject;

enum class TweenKind { Value, Move, Rotate, Scale, Color, Punch, Shake };

struct TweenTiming {
    float seconds = 1;
    Ease ease = Ease::OutExpo;
    float delay = 0;
    bool realTime = false;
};

/// One tween as the engine keeps it. Whatever it drives is held as four numbers. Game code uses `tween()` instead.
struct TweenTrack {
    enum class Property { None, Position, Rotation, Scale, Color };
    enum class Goal { To, From, By };
    enum class Space { World, Local, Anchored };
    enum class Repeat { Once, Loop, PingPong };
    enum class State { Delayed, Running, Over };

    /// Finds the component that it drives; false when the object needs one and has none.
    bool findTarget();
    bool hasTarget() const;
    bool competesWith(const TweenTrack& other) const;
    bool returnsToStart() const { return kind == TweenKind::Punch || kind == TweenKind::Shake; }

    /// Turns a "from" into a jump and a "to".
    void jumpToStart();
    void readStart();
    /// Sets the property, or tells the receiver, for a progress from 0 to 1.
    void show(float progress, RandomGenerator& jitter) const;

    Ref<SceneObject> object;
    TweenKind kind = TweenKind::Value;
    Property property = Property::None;
    Goal goal = Goal::To;
    Vec4 amount;
    Vec4 start;
    /// 1 for each number that it drives.
    Vec4 axes = Vec4::one();
    Space space = Space::World;
    Repeat repeat = Repeat::Once;
    TweenTiming timing;
    std::string name;
    std::variant<Callback<float>, Callback<Vec2>> receiver;
    Callback<> onStep;
    Callback<> onDone;

    State state = State::Delayed;
    /// Since it was made, the delay included.
    double age = 0;
    Ref<Tintable> tintable;
    Ref<Anchored> anchored;

private:
    Vec4 read() const;
    void write(Vec4 value) const;
    Vec4 valueAt(float progress, RandomGenerator& jitter) const;
};

}  // namespace corvane
