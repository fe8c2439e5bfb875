#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "state/persistent.h"

namespace corvane {

/// Brings work from other threads, where no game state may be touched, to the main thread's next update.
class MainThreadExecManager : public Persistent<MainThreadExecManager> {
public:
    /// Any thread may call this. `Instance` is for the main thread alone, so hand the other thread the manager itself.
    void Exec(std::function<void()> action);

private:
    void onUpdate() override;
    std::function<void()> takeNext();

    std::mutex queueLock;
    std::deque<std::function<void()>> ExecuteOnMainThread;
};

}  // namespace corvane
