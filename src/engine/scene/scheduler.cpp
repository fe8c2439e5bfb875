/*
 * Keeps each suspended routine in a list for what it waits on, and resumes it when the frame,
 * physics step or end of frame reaches that list. `start` runs a routine to its first wait; from
 * then on the run functions gather entries in `ready` and resume them, and a routine that waits
 * again goes back into a list. Entries refer to tasks by `Ref`, so a stopped task is not searched
 * for: its record takes a new identity and the stale entries turn null. While `isExecuting` is
 * set, a stop only unhooks the task, and whoever set the flag finishes it afterwards.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace corvane {
namespace {

/// 0.1f is a hair above three frames of 1/30 s, and must not take four.
constexpr double kTimeTolerance = 1e-5;

double gameTime() { return detail::frameClock.scaledTotal; }
double realTime() { return detail::frameClock.realTotal; }

/// Not-a-number would corrupt the heaps' order, so it waits like 0.
double dueAfter(double now, float duration) { return now + (duration > 0 ? duration : 0) - kTimeTolerance; }

constexpr auto kIsLater = [](const auto& a, const auto& b) { return a.due > b.due; };

bool hasLostAnOwner(const Scheduler::Task& task) {
    for (const detail::RoutineFrame* frame = task.innermost; frame; frame = frame->caller) {
        if (frame->hasLostOwner()) return true;
    }
    return false;
}

}  // namespace

RoutineHandle Scheduler::start(Component& host, Routine routine) {
    if (!host.isAlive() || !host.object().isActive()) return {};
    const detail::RoutineCoroutine root = routine.release();
    if (!root) return {};

    if (freeTasks.empty()) freeTasks.push_back(&tasks.emplace_back());
    Task& task = *freeTasks.back();
    freeTasks.pop_back();
    task.root = root;
    task.innermost = &root.promise();
    task.innermost->task = &task;
    task.host = &host;
    task.nextOfHost = std::exchange(host.routines, &task);

    // Made before the first step: a routine that ends in it gives its record a new identity, which
    // a later handle would wrongly name.
    const RoutineHandle handle(task);
    resume(task);
    return handle;
}

void Scheduler::stop(Task& task) {
    if (!task.host) return;
    Task** link = &task.host->routines;
    while (*link != &task) link = &(*link)->nextOfHost;
    *link = task.nextOfHost;
    task.host = nullptr;
    // A routine that stops itself is still running in the frame that `finish` destroys.
    if (!task.isExecuting) finish(task);
}

void Scheduler::stopAll(Component& host) {
    while (host.routines) stop(*host.routines);
}

void Scheduler::finish(Task& task) {
    // First the old handles and entries turn null, then the coroutine goes, and only then is the
    // record free, since destructors of the routine's locals may start another.
    task.renew();
    std::exchange(task.root, {}).destroy();
    freeTasks.push_back(&task);
}

void Scheduler::resume(Task& task) {
    if (hasLostAnOwner(task)) return stop(task);

    // Destroyed components stay in memory until the frame ends, so the host can be named whatever the step does.
    const Component& host = *task.host;
    task.isExecuting = true;
    detail::RoutineCoroutine::from_promise(*task.innermost).resume();
    task.isExecuting = false;

    // Taken now, since `finish` destroys the promise that holds it.
    const std::exception_ptr exception = task.root.promise().exception;
    if (!task.host) {
        finish(task);
    } else if (task.root.done()) {
        stop(task);
    }
    if (exception) host.guarded([&] { std::rethrow_exception(exception); });
}

Scheduler::Waiting Scheduler::makeWaiting(Task& task, double due) { return {task, due, nextOrder++, Time::frame()}; }

void Scheduler::wait(Task& task, Wait wait) {
    const auto pushTimed = [&](std::vector<Waiting>& heap, double now) {
        // Begun at 2 s, a wait of 0.5 s is due at 2.49999, so a frame that rounding puts just
        // short of 2.5 still ends it.
        heap.push_back(makeWaiting(task, dueAfter(now, wait.duration)));
        std::ranges::push_heap(heap, kIsLater);
    };
    switch (wait.kind) {
        case Wait::Kind::Frame: return frameWaits.push_back(makeWaiting(task, 0));
        case Wait::Kind::PhysicsStep: return physicsWaits.push_back(makeWaiting(task, 0));
        case Wait::Kind::EndOfFrame: return endOfFrameWaits.push_back(makeWaiting(task, 0));
        case Wait::Kind::Seconds: return pushTimed(gameTimeHeap, gameTime());
        case Wait::Kind::RealSeconds: return pushTimed(realTimeHeap, realTime());
    }
}

void Scheduler::waitForCondition(Task& task) { conditionWaits.push_back(makeWaiting(task, 0)); }

void Scheduler::runFrame() {
    // Waits that are due but began in this very frame end up among the frame waits, and so last until the next.
    takeDue(gameTimeHeap, gameTime());
    takeDue(realTimeHeap, realTime());
    takeFromEarlierFrames(frameWaits);
    // Timed and frame waits resume together in the order they began: order 7 from a heap goes
    // before order 9 from the frame waits.
    std::ranges::sort(ready, {}, &Waiting::order);
    resumeReady();
    runConditions();
    runDelayedCalls();
}

void Scheduler::takeDue(std::vector<Waiting>& heap, double now) {
    while (!heap.empty() && heap.front().due <= now) {
        std::ranges::pop_heap(heap, kIsLater);
        frameWaits.push_back(heap.back());
        heap.pop_back();
    }
}

void Scheduler::takeFromEarlierFrames(std::vector<Waiting>& waits) {
    std::erase_if(waits, [&](const Waiting& waiting) {
        if (waiting.frame == Time::frame()) return false;
        ready.push_back(waiting);
        return true;
    });
}

void Scheduler::resumeAll(std::vector<Waiting>& waits) {
    // Copied out first, so that a routine which waits for the same thing again lands in the
    // emptied list and runs next time, not in this walk.
    ready.assign(waits.begin(), waits.end());
    waits.clear();
    resumeReady();
}

void Scheduler::resumeReady() {
    for (const Waiting& waiting : ready) {
        if (waiting.task) resume(*waiting.task);
    }
    ready.clear();
}

void Scheduler::runConditions() {
    takeFromEarlierFrames(conditionWaits);
    for (const Waiting& waiting : ready) {
        if (!waiting.task) continue;
        Task& task = *waiting.task;
        bool holds = false;
        // The condition lives in the routine's frame, which must outlast the test even if the test stops the routine.
        task.isExecuting = true;
        const bool tested = !hasLostAnOwner(task) && task.host->guarded([&] { holds = task.test(task.condition); });
        task.isExecuting = false;

        if (!task.host) {
            finish(task);
        } else if (!tested) {
            stop(task);
        } else if (holds) {
            resume(task);
        } else {
            // Keeps its old frame number, so the next frame tests it again.
            conditionWaits.push_back(waiting);
        }
    }
    ready.clear();
}

void Scheduler::callLater(Ref<Tracked> owner, float delay, float interval, Callback<> callback) {
    calls.push_back({owner, std::move(callback), dueAfter(gameTime(), delay), interval, Time::frame()});
}

bool Scheduler::DelayedCall::matches(const Tracked& candidate, const Callback<>* wanted) const {
    return owner.get() == &candidate && (!wanted || callback == *wanted);
}

void Scheduler::cancelCalls(const Tracked& owner, const Callback<>* callback) {
    for (DelayedCall& call : calls) {
        // Only marked, since the cancelling may come from a call that `runDelayedCalls` is
        // running; that erases the entry at its end.
        if (call.matches(owner, callback)) call.owner = {};
    }
}

bool Scheduler::hasCall(const Tracked& owner, const Callback<>* callback) const {
    return std::ranges::any_of(calls, [&](const DelayedCall& call) { return call.matches(owner, callback); });
}

void Scheduler::runDelayedCalls() {
    // By index, since a call may add others.
    for (std::size_t i = 0; i < calls.size(); ++i) {
        DelayedCall& call = calls[i];
        if (call.due > gameTime() || call.frame == Time::frame() || !call.owner) continue;

        const Ref<Component> component = call.owner.as<Component>();
        // Cleared before the call, so that `hasCall` inside it no longer counts this one.
        if (call.interval < 0) call.owner = {};
        // Due at 2.0 with an interval of 0.5 and run at 2.1, it is next due at 2.5, keeping the
        // beat. Run at 3.2, it is next due at 3.2: missed beats are dropped, not made up in a
        // burst.
        call.due = std::max(call.due + call.interval, gameTime());
        if (component) {
            component->guarded(call.callback);
        } else {
            call.callback();
        }
    }
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

}  // namespace corvane
