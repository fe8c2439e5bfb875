/*
 * Spawns units and models from text descriptions, lets game time run, and reads back which clip or
 * animator state plays and where a walker stands. A clip missing from the list in clipsAt is
 * reported as "none", so new clip names in these descriptions have to be added there too. The
 * animator tests share kController in the same way. Moments are sampled between the expected
 * changes rather than on them, so that a frame more or less does not matter.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "support/game_test.h"
#include "ui/animation/animator_randomizers.h"

namespace corvane {
namespace {

constexpr std::string_view kClips =
    "clips: {idle: {length: 1, loop: true}, run: {length: 0.5}, attack: {length: 0.5}, wave: {length: 1}}";

class Showcases : public GameTest {
protected:
    /// The clip playing at each of the times, in seconds from now.
    std::vector<std::string> clipsAt(const Ref<SceneObject>& unit, const std::vector<float>& times) {
        const auto player = unit->find<ClipPlayer>();
        std::vector<std::string> playing;
        float now = 0;
        // The times have to ascend, because a pass runs just the difference: {4.9, 5.3} runs 4.9 s
        // and then 0.4 s.
        for (const float time : times) {
            runSeconds(time - now);
            now = time;
            std::string name = "none";
            // If several clips play at once, the one latest in this list is reported.
            for (const char* clip : {"idle", "run", "attack", "wave", "walk"}) {
                if (player->isPlaying(clip)) name = clip;
            }
            playing.push_back(name);
        }
        return playing;
    }
};

TEST_F(Showcases, AUnitIdlesRunsAttacksAndSkipsWhatItLacks) {
    const std::string unit = "ClipPlayer: {" + std::string(kClips) +
                             "}, AIHandler: {enabled: false, run: run, idle: idle}, MeleeHandler: {enabled: false";
    const auto armed = spawn("{" + unit + ", attackAnimation: attack}, AnimationRotator: {}}");
    // The run starts after 4.9 s and lasts 0.5 s without looping, so it is over by 8.0; the attack
    // seen at 8.4 is over by 8.7.
    EXPECT_THAT(clipsAt(armed, {4.9f, 5.3f, 8.0f, 8.4f, 8.7f}),
                testing::ElementsAre("idle", "run", "none", "attack", "idle"));

    const auto unarmed = spawn("{" + unit + "}, AnimationRotator: {}}");
    EXPECT_THAT(clipsAt(unarmed, {4.9f, 5.3f, 5.7f, 10.4f, 11.f}),
                testing::ElementsAre("idle", "run", "idle", "idle", "run"));
}

TEST_F(Showcases, EveryClipTakesTheSpeedAndRandomClipsComeEveryFewSeconds) {
    const auto slow = spawn("{ClipPlayer: {" + std::string(kClips) + "}, AnimationSpeed: {Speed: 0.25}}");
    EXPECT_EQ(slow->find<ClipPlayer>()->speed("run"), 0.25f);
    EXPECT_EQ(slow->find<ClipPlayer>()->speed("wave"), 0.25f);

    const auto fidget =
        spawn("{ClipPlayer: {" + std::string(kClips) + "}, RandomAnimationPlayer: {AnimationClips: [wave]}}");
    EXPECT_THAT(clipsAt(fidget, {1.9f}), testing::ElementsAre("none"));
    // With the 1.9 s above, the wave has to begin within about 5.1 s of the spawn.
    EXPECT_TRUE(runUntil([&] { return fidget->find<ClipPlayer>()->isPlaying("wave"); }, 3.2f));
}

// No transition listens to ChangeAnimation, so setting it changes no state and a test can read the
// flag back afterwards.
constexpr std::string_view kController =
    "Animator: {controller: {clips: {wave: {length: 1, bones: {Arm: {turn: {0: 0, 1: [90, 0, 0]}}}}}, "
    "parameters: {Wave: trigger, ChangeAnimation: trigger}, states: {Rest: {}, Waving: wave}, "
    "transitions: [{to: Waving, when: Wave}]}}";

TEST_F(Showcases, AnAnimatorBeginsInAStateByChanceAtItsEnd) {
    const auto posed = spawn("{" + std::string(kController) + ", AnimatorRandomAnimation: {animationNames: [Waving]}}");
    const auto animator = posed->find<Animator>();
    // No frame has run yet: the state and its end position are already set when spawn returns.
    EXPECT_TRUE(animator->isInState("Waving"));
    EXPECT_EQ(animator->normalizedTime(), 1);

    // With useTriggers the names are those of parameters, so this lists Wave and not the state
    // Waving; the transition then needs frames to happen.
    const auto triggered = spawn("{" + std::string(kController) +
                                 ", AnimatorRandomAnimation: {animationNames: [Wave], useTriggers: true}}");
    runFrames(2);
    EXPECT_TRUE(triggered->find<Animator>()->isInState("Waving"));
}

TEST_F(Showcases, AnIdleChangesByItsChance) {
    // Chances of 1 and 0 make the random outcome certain in both directions.
    for (const auto& [chance, fires] : {std::pair{1.f, true}, {0.f, false}}) {
        const auto model =
            spawn("{" + std::string(kController) + ", RandomIdleAnimation: {changePercent: " + std::to_string(chance) +
                  "}, DummyAnimationEvent: {}}");
        runFrames();
        model->find<RandomIdleAnimation>()->ChangeIdleAnimation();
        EXPECT_EQ(model->find<Animator>()->getBool("ChangeAnimation"), fires) << chance;
    }
}

TEST_F(Showcases, AWalkerGoesToEachEndAndIdlesThere) {
    const auto scene = spawn(R"({children: [
        {name: Start, at: [0, 0, 0]}, {name: End, at: [2, 0, 0]},
        {name: Walker, ClipPlayer: {clips: {idle: {length: 1, loop: true}, walk: {length: 1, loop: true}}}},
        {name: Guide, UI3DAnimationHelper: {ObjectToMove: ../Walker, speed: 2, targetList: [../Start, ../End],
                                            IdleTime: 1}}]})");
    const auto walker = scene->findChild("Walker");
    runSeconds(0.5f);
    // At speed 2 the walker covers the 2 units in 1 s, so it is halfway after 0.5 s.
    EXPECT_NEAR(walker->position().x, 1, 0.1f);
    EXPECT_EQ(walker->forward(), Vec3::right());
    // These times count from the call: 1.1 s and 1.9 s after the start, both inside the idle
    // second from 1 to 2.
    EXPECT_THAT(clipsAt(walker, {0.6f, 1.4f}), testing::ElementsAre("idle", "idle"));
    EXPECT_EQ(walker->position().x, 2);
    // Now at 2.5 s the walker is on its way back, and a second later, at 3.5 s, it has stood at
    // the start for half a second.
    runSeconds(0.6f);
    EXPECT_TRUE(walker->find<ClipPlayer>()->isPlaying("walk"));
    EXPECT_LT(walker->position().x, 2);
    EXPECT_EQ(walker->forward(), Vec3::left());
    runSeconds(1);
    EXPECT_EQ(walker->position().x, 0);
    EXPECT_TRUE(walker->find<ClipPlayer>()->isPlaying("idle"));
}

}  // namespace
}  // namespace corvane
