/*
 * Checks that work queued from another thread waits for the next frame and then runs in order.
 */
#include <thread>

#include "shell/main_thread/main_thread_exec_manager.h"
#include "shell/shell_test.h"

namespace corvane {
namespace {

using MainThreadQueue = ShellTest;

TEST_F(MainThreadQueue, RunsEverythingQueuedInOrderInOneFrameEvenAfterAFailure) {
    addManagers({"MainThreadExecManager"});
    MainThreadExecManager& queue = *MainThreadExecManager::Instance();
    std::vector<int> order;
    std::thread([&] {
        queue.Exec([&] {
            order.push_back(1);
            // Queued while the frame is already working through the queue, so it goes to the back:
            // 3 follows 2, yet still in the same frame.
            queue.Exec([&] { order.push_back(3); });
        });
        queue.Exec([] { throw std::runtime_error("broken"); });
        queue.Exec([&] { order.push_back(2); });
    }).join();
    // The thread has ended by now, so nothing ran on it.
    EXPECT_TRUE(order.empty());

    runFrames();
    EXPECT_THAT(order, testing::ElementsAre(1, 2, 3));
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
}

}  // namespace
}  // namespace corvane
