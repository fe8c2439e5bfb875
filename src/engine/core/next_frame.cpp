/*
 * Queues callbacks and runs them once in the order they were added; one that throws is logged and
 * the rest still run.
 */
#include "engine/core/next_frame.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace corvane {
namespace {

struct FrameCallbacks {
    std::vector<Callback<>> waiting;
    std::vector<Callback<>> running;
};

}  // namespace

void runNextFrame(Callback<> callback) { runState<FrameCallbacks>().waiting.push_back(std::move(callback)); }

void detail::runCallbacksOfThisFrame() {
    auto& [waiting, running] = runState<FrameCallbacks>();
    // A callback may call `runNextFrame`: the swap sends its addition to `waiting`, so the loop's
    // vector never grows underneath it.
    running.swap(waiting);
    for (const Callback<>& callback : running) {
        try {
            callback();
        } catch (...) {
            Log::caughtException();
        }
    }
    running.clear();
}

}  // namespace corvane
