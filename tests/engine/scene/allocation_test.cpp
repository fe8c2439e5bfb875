#include "engine/core/event.h"
#include "support/allocations.h"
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
    const Ref<SceneObject> pooled = spawn("{name: Pooled, children: [{name: Part}]}");
    pooled->child(0).add<Part>();
    spawnWith<Busy>()->pooled = pooled;
    const std::optional<int> warmingUp = countAllocations([&] { runFrames(30); });
    if (!warmingUp) GTEST_SKIP() << "Allocations are not counted under the address sanitizer";

    ASSERT_GT(warmingUp, 0);
    EXPECT_EQ(countAllocations([&] { runFrames(100); }), 0);
}

}  // namespace
}  // namespace corvane
