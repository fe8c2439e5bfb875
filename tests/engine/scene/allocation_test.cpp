#include <sanitizer/allocator_interface.h>

#include "engine/core/event.h"
#include "support/engine_test.h"

namespace corvane {
namespace {

/// Does in every frame what a fight does: moves, finds, listens, starts routines, and reuses a pooled object.
class Busy : public Component {
public:
    Ref<SceneObject> pooled;

private:
    void onUpdate() override {
        object().moveBy({1, 0, 0});
        pooled->setActive(!pooled->isActive());
        SceneObject::findByName("Pooled/Part");
        findAny<Busy>();
        changed.add(this, &Busy::hear);
        changed();
        changed.remove(this, &Busy::hear);
        callAfter(0.1f, &Busy::hear);
    }
    void onStart() override { start(keepWaiting()); }
    Routine keepWaiting() {
        while (true) {
            co_await seconds(0.1f);
            co_await endOfFrame();
        }
    }
    void hear() {}

    Event<> changed;
};

struct Part : Component {
    void onUpdate() override {}
};

TEST_F(EngineTest, ASteadyFrameAllocatesNothing) {
#if __has_feature(address_sanitizer)
    static int allocations = 0;
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, std::size_t) { ++allocations; },
                                              [](const volatile void*) {});
    const Ref<SceneObject> pooled = spawn("{name: Pooled, children: [{name: Part}]}");
    pooled->child(0).add<Part>();
    spawnWith<Busy>()->pooled = pooled;
    runFrames(30);

    ASSERT_GT(std::exchange(allocations, 0), 0);
    runFrames(100);
    EXPECT_EQ(allocations, 0);
#else
    GTEST_SKIP() << "Allocations are counted through the address sanitizer";
#endif
}

}  // namespace
}  // namespace corvane
