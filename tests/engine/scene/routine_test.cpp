/*
 * Checks when routines resume, what ends them and who they belong to. Worker offers routines that
 * note the number of the frame in which they run, so each test compares a list of frame numbers.
 * Frames last 1/30 second, which makes 0.1 seconds three frames. Starting a routine runs it at
 * once up to its first wait, so frame 0 appears where a routine notes before waiting.
 */
#include "engine/data/asset.h"
#include "support/engine_test.h"

namespace corvane {
namespace {

using testing::ElementsAre;

class Worker : public Component {
public:
    Routine repeat(Wait wait) {
        while (true) {
            frames.push_back(Time::frame());
            co_await wait;
        }
    }
    Routine nest() {
        // Waits in three ways: for a routine run inside this one, for one started on its own, and
        // for a condition.
        co_await finishAfter(0.1f);
        co_await start(finishAfter(0.1f));
        co_await until([this] { return isReleased; });
        tick();
    }
    Routine finishAfter(float delay) {
        co_await seconds(delay);
        tick();
    }
    Routine stopItself() {
        co_await nextFrame();
        // Stopping does not cut the step short: the tick that follows still counts, but the next
        // wait is never resumed.
        own.stop();
        tick();
        co_await nextFrame();
        tick();
    }
    Routine failInside() {
        co_await fail();
        tick();
    }
    void tick() { frames.push_back(Time::frame()); }

    std::vector<int> frames;
    RoutineHandle own;
    bool isReleased = false;
    bool startsInUpdate = false;

private:
    Routine fail() {
        co_await nextFrame();
        throw std::runtime_error("boom");
    }
    void onUpdate() override {
        // The exchange clears the flag, so only one update starts the routine.
        if (std::exchange(startsInUpdate, false)) start(repeat(seconds(0)));
    }
};

class Routines : public EngineTest {
protected:
    Ref<Worker> worker = spawnWith<Worker>("Worker");
};

TEST_F(Routines, WaitsLastWholeFramesWithNoCarryOver) {
    // A wait of 0.05 seconds is 1.5 frames and ends after 2; the spare half is not credited to the
    // next wait, so the frames are 2 apart each time. At a quarter of the speed a frame advances
    // by half a physics step, so a step comes every second frame. A wait of NaN ends in the next
    // frame.
    const struct {
        Wait wait;
        float timeScale;
        std::vector<int> frames;
    } cases[] = {
        {seconds(0.1f), 1, {0, 3, 6}},
        {seconds(0.05f), 1, {0, 2, 4, 6}},
        {seconds(0.1f), 0.5f, {0, 6}},
        {seconds(0.1f), 0, {0}},
        {realSeconds(0.1f), 0, {0, 3, 6}},
        {nextPhysicsStep(), 0.25f, {0, 2, 4, 6}},
        {seconds(NAN), 1, {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const auto& [wait, timeScale, frames] : cases) {
        restartEngine();
        worker = spawnWith<Worker>();
        Time::setScale(timeScale);
        worker->start(worker->repeat(wait));
        runFrames(6);
        EXPECT_EQ(worker->frames, frames) << wait.duration << " s at scale " << timeScale;
    }
}

TEST_F(Routines, AWaitBegunInUpdateDoesNotEndInTheSameFrame) {
    worker->startsInUpdate = true;
    runFrames(2);
    EXPECT_THAT(worker->frames, ElementsAre(1, 2));
}

TEST_F(Routines, SurviveDisablingButEndForGoodWithDeactivation) {
    const RoutineHandle handle = worker->start(worker->repeat(nextFrame()));
    worker->setEnabled(false);
    runFrames();
    worker->object().setActive(false);
    // On an inactive object the routine does not even run its first part, otherwise a second 1
    // would be noted.
    EXPECT_FALSE(worker->start(worker->repeat(nextFrame())));
    worker->object().setActive(true);
    runFrames(2);
    EXPECT_THAT(worker->frames, ElementsAre(0, 1));
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(Routines, NestAndWaitForEachOtherAndForConditions) {
    worker->start(worker->nest());
    runFrames(10);
    worker->isReleased = true;
    runFrames();
    EXPECT_THAT(worker->frames, ElementsAre(3, 6, 11));
}

TEST_F(Routines, OneThatStopsItselfFinishesItsStepAndAnOldHandleStopsNoOther) {
    worker->own = worker->start(worker->stopItself());
    runFrames(3);
    worker->start(worker->finishAfter(0));
    // This handle belongs to the routine that has ended. It must not stop the newer one, which
    // notes frame 4.
    worker->own.stop();
    runFrames();
    EXPECT_THAT(worker->frames, ElementsAre(1, 4));
}

TEST_F(Routines, AnExceptionEndsTheWholeChainAndIsLogged) {
    worker->start(worker->failInside());
    // The error leaves fail() and ends failInside() with it, so its tick is never reached and the
    // error is logged once.
    runFrames(2);
    EXPECT_THAT(worker->frames, ElementsAre());
    EXPECT_THAT(takeErrors(), ElementsAre("boom (in Worker:Worker)"));
}

struct Attack : Asset {
    Routine strike(Ref<Worker> target) {
        co_await nextFrame();
        target->frames.push_back(damage);
    }
    int damage = 7;
};

TEST_F(Routines, HostedElsewhereTheyNeverOutliveTheirOwnObject) {
    const Ref<Worker> guest = spawnWith<Worker>();
    const RoutineHandle guestRoutine = worker->start(guest->repeat(seconds(0.1f)));
    // The test keeps no reference to the asset, yet the routine reads its damage a frame later and
    // must still find 7.
    worker->start(makeAsset<Attack>()->strike(worker));

    // The worker runs the guest's routine, so the guest's deactivation does not end it; the
    // guest's destruction does.
    guest->object().setActive(false);
    runFrames(3);
    EXPECT_THAT(guest->frames, ElementsAre(0, 3));
    EXPECT_THAT(worker->frames, ElementsAre(7));

    destroy(guest->object());
    runFrames(3);
    EXPECT_FALSE(guestRoutine.isRunning());
}

TEST_F(Routines, DelayedCallsSurviveDeactivationAndDieWithTheirComponent) {
    int lambdaCalls = 0;
    worker->callRepeating(0.1f, 0.2f, &Worker::tick);
    worker->callRepeating(0, 0, [&] { ++lambdaCalls; });
    worker->object().setActive(false);
    runFrames(10);
    EXPECT_TRUE(worker->isCallPending(&Worker::tick));
    worker->cancelCall(&Worker::tick);
    runFrames(10);
    // The first call comes after 3 frames and the next 6 later. The one due in frame 15 was
    // cancelled after frame 10.
    EXPECT_THAT(worker->frames, ElementsAre(3, 9));

    destroyNow(worker);
    runFrames(10);
    // One call per frame for the 20 frames before the worker was destroyed, and none in the 10
    // after.
    EXPECT_EQ(lambdaCalls, 20);
}

}  // namespace
}  // namespace corvane
