#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/routine.h"

namespace corvane {

class Component;

/// A started routine. The record is reused, and takes a new identity each time.
struct detail::RoutineTask : Tracked {
    using Tracked::renew;

    RoutineCoroutine root;
    /// The innermost nested routine: the one that is waiting.
    RoutineFrame* innermost = nullptr;
    /// Null once the task has been stopped.
    Component* host = nullptr;
    RoutineTask* nextOfHost = nullptr;
    bool isExecuting = false;
    bool (*test)(void*) = nullptr;
    void* condition = nullptr;
};

/// Runs routines and delayed calls. Timed waits sit in heaps, so a frame pays only for those that end in it.
/// Engine-private: game code goes through `Component`.
class Scheduler {
public:
    using Task = detail::RoutineTask;

    RoutineHandle start(Component& host, Routine routine);
    void stop(Task& task);
    void stopAll(Component& host);
    void wait(Task& task, Wait wait);
    void waitForCondition(Task& task);

    /// The call dies with `owner`. A negative interval means once.
    void callLater(Ref<Tracked> owner, float delay, float interval, Callback<> callback);
    /// With no callback given, these concern all of the owner's calls.
    void cancelCalls(const Tracked& owner, const Callback<>* callback);
    bool hasCall(const Tracked& owner, const Callback<>* callback) const;

    void runFrame();
    void runPhysicsStep() { resumeAll(physicsWaits); }
    void runEndOfFrame() { resumeAll(endOfFrameWaits); }

private:
    struct Waiting {
        Ref<Task> task;
        double due;
        std::uint64_t order;
        int frame;
    };
    struct DelayedCall {
        Ref<Tracked> owner;
        Callback<> callback;
        double due;
        float interval;
        int frame;

        bool matches(const Tracked& candidate, const Callback<>* wanted) const;
    };

    void resume(Task& task);
    void finish(Task& task);
    void resumeAll(std::vector<Waiting>& waits);
    void resumeReady();
    void takeDue(std::vector<Waiting>& heap, double now);
    void takeFromEarlierFrames(std::vector<Waiting>& waits);
    void runConditions();
    void runDelayedCalls();
    Waiting makeWaiting(Task& task, double due);

    std::deque<Task> tasks;
    std::vector<Task*> freeTasks;
    std::uint64_t nextOrder = 0;
    std::vector<Waiting> frameWaits, physicsWaits, endOfFrameWaits, conditionWaits, gameTimeHeap, realTimeHeap;
    std::vector<Waiting> ready;
    std::vector<DelayedCall> calls;
};

}  // namespace corvane
