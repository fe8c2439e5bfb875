#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "engine/scene/component.h"

namespace corvane {

/// Brings work from other threads, where no game state may be touched, to the main thread's next update.
class MainThreadExecManager : public Component {
public:
    /// Main thread only: another thread is handed the manager itself.
    static Ref<MainThreadExecManager> Instance();

    /// Any thread may call this.
    void Exec(std::function<void()> action);

private:
    void onCreate() override;
    void onUpdate() override;
    std::function<void()> takeNext();

    std::mutex queueLock;
    std::deque<std::function<void()>> ExecuteOnMainThread;
};

}  // namespace corvane
