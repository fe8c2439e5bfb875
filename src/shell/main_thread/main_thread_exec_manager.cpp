/*
 * Queues work from any thread under a lock and drains it, oldest first, in the main thread's
 * update.
 */
#include "shell/main_thread/main_thread_exec_manager.h"

namespace corvane {

void MainThreadExecManager::Exec(std::function<void()> action) {
    if (!action) return;
    const std::lock_guard lock(queueLock);
    ExecuteOnMainThread.push_back(std::move(action));
}

void MainThreadExecManager::onUpdate() {
    while (const std::function<void()> action = takeNext()) guarded(action);
}

// The lock ends with this call, before the action runs, so an action may itself call `Exec`; what
// it queues runs in the same update.
std::function<void()> MainThreadExecManager::takeNext() {
    const std::lock_guard lock(queueLock);
    if (ExecuteOnMainThread.empty()) return {};
    std::function<void()> action = std::move(ExecuteOnMainThread.front());
    ExecuteOnMainThread.pop_front();
    return action;
}

}  // namespace corvane
