/*
 * Runs typical game work twice under an allocation counter: a first round that may allocate while
 * pools and buffers grow, and a second that must not allocate at all. One test drives scripted
 * components through Busy, the other a whole scene with physics, effects, a trail and a canvas.
 * Both rounds must do the same work, or the second would meet something that was not warmed up.
 */
#include "engine/core/event.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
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
        // Started each frame and due 0.1 seconds later, so only a few calls are pending at a time
        // and their number settles.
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
    // Empty, but overriding it is what makes the component join the update step, so that toggling
    // the pooled object has something to add and remove.
    void onUpdate() override {}
};

TEST_F(EngineTest, ASteadyFrameAllocatesNothing) {
    const Ref<SceneObject> pooled = spawn("{name: Pooled, children: [{name: Part}]}");
    pooled->child(0).add<Part>();
    spawnWith<Busy>()->pooled = pooled;
    // Also proves that the counter works: were it to count nothing, the zero below would mean
    // nothing.
    ASSERT_GT(countAllocations([&] { runFrames(30); }), 0);
    EXPECT_EQ(countAllocations([&] { runFrames(100); }), 0);
}

TEST_F(EngineTest, PooledBodiesEffectsAndTheirPictureAllocateNothing) {
    Screen::setDisplaySize(160, 90);
    loadScene(R"(
      - {name: Camera, tag: MainCamera, at: [0, 15, -15], turn: [43, 0, 0], Camera: {}}
      - {name: Ground, StaticScenery: {}, model: Models/Terrain/Ground, BoxCollider: {size: [60, 1, 60]}}
      - {name: Pad, at: [0, 1, 0], BoxCollider: {size: 2, trigger: true}}
      - {name: Walker, model: {from: Models/Enemies/DesertScout, play: run}}
      - name: Shot
        SphereCollider: {radius: 0.5, bounce: 0.7}
        RigidBody: {}
        TrailRenderer: {}
        children: [{from: Effects/Explosion, effect: {whenDone: keep}}]
      - name: Canvas
        Canvas: {}
        children: [{from: Prefabs/UI/PrimaryButton}, {from: Effects/Sparkle, CanvasModel: {}, effect: {whenDone: keep}}])");
    const Ref<SceneObject> shot = SceneObject::findByName("Shot");
    const auto fire = [&] {
        for (int shots = 0; shots < 5; ++shots) {
            shot->setActive(false);
            runFrames();
            shot->setPosition({0, 3, 0});
            // From 3 up at 10 units a second, the shot crosses the trigger and hits the ground
            // well within the 20 frames.
            shot->find<RigidBody>()->setVelocity({0, -10, 0});
            shot->setActive(true);
            for (int frame = 0; frame < 20; ++frame) {
                runFrames();
                // Drawing stays out of the count where malloc is counted as well.
                if (!kCountsMallocToo) Graphics::get().drawFrame();
            }
        }
    };
    ASSERT_GT(countAllocations(fire), 0);
    EXPECT_EQ(countAllocations(fire), 0);
}

}  // namespace
}  // namespace corvane
