/*
 * Connects coroutines to the Scheduler and recycles their frames. Awaiting a Routine links its
 * frame to the caller's and makes it the innermost of the task; when it finishes, control goes
 * back up the same link. Waits suspend the coroutine and register its task with the Scheduler.
 */
#include "engine/scene/routine.h"

#include <array>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/scene/scheduler.h"

namespace corvane {
namespace {

/// Free coroutine frames by size. The address sanitizer must see every frame freed, so under it nothing is kept.
class FramePool {
public:
    ~FramePool() {
        for (const std::vector<void*>& list : freeFrames) {
            for (void* frame : list) ::operator delete(frame);
        }
    }

    // Sizes are rounded up to steps of 64 bytes: a frame of 100 bytes is class 2 and gets a block
    // of 128, which any later frame of that class can reuse. Above 4032 bytes the class reaches 64
    // and the pool is bypassed.
    void* take(std::size_t size) {
        const std::size_t sizeClass = classOf(size);
        if (sizeClass >= kClasses) return ::operator new(size);
        if (freeFrames[sizeClass].empty()) return ::operator new(sizeClass * kGranule);
        void* frame = freeFrames[sizeClass].back();
        freeFrames[sizeClass].pop_back();
        return frame;
    }

    // The size must be the one given to take, since it alone picks the list.
    void giveBack(void* frame, std::size_t size) {
        if (classOf(size) >= kClasses) return ::operator delete(frame);
        freeFrames[classOf(size)].push_back(frame);
    }

private:
    static constexpr std::size_t kGranule = 64;
    static constexpr std::size_t kClasses = __has_feature(address_sanitizer) ? 1 : 64;

    static std::size_t classOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }

    std::array<std::vector<void*>, kClasses> freeFrames;
};

FramePool& framePool() {
    static FramePool pool;
    return pool;
}

}  // namespace

// Empty after release, when the frame belongs to whoever took the handle.
Routine::~Routine() {
    if (coroutine) coroutine.destroy();
}

// Returning the handle runs the nested routine at once, without going through the Scheduler.
std::coroutine_handle<> Routine::await_suspend(detail::RoutineCoroutine caller) {
    detail::RoutineFrame& frame = coroutine.promise();
    frame.caller = &caller.promise();
    frame.task = frame.caller->task;
    frame.task->innermost = &frame;
    return coroutine;
}

// An exception in the nested routine surfaces at the caller's co_await.
void Routine::await_resume() {
    if (coroutine && coroutine.promise().exception) std::rethrow_exception(coroutine.promise().exception);
}

void Wait::await_suspend(detail::RoutineCoroutine waiting) const {
    runState<Scheduler>().wait(*waiting.promise().task, *this);
}

// The condition lives in the suspended coroutine's frame, so the pointer holds for as long as the
// wait does.
void detail::waitUntil(RoutineCoroutine waiting, bool (*test)(void*), void* condition) {
    RoutineTask& task = *waiting.promise().task;
    task.test = test;
    task.condition = condition;
    runState<Scheduler>().waitForCondition(task);
}

bool RoutineHandle::isRunning() const { return task && task->host; }

void RoutineHandle::stop() const {
    if (task) runState<Scheduler>().stop(*task);
}

void* detail::RoutineFrame::operator new(std::size_t size) { return framePool().take(size); }

void detail::RoutineFrame::operator delete(void* memory, std::size_t size) { framePool().giveBack(memory, size); }

std::coroutine_handle<> detail::RoutineFrame::ReturnToCaller::await_suspend(RoutineCoroutine finished) const noexcept {
    const RoutineFrame& frame = finished.promise();
    // The outermost routine has nobody to resume, so control returns to whoever resumed it last.
    if (!frame.caller) return std::noop_coroutine();
    frame.task->innermost = frame.caller;
    return RoutineCoroutine::from_promise(*frame.caller);
}

}  // namespace corvane
