/*
 * Drives one animator through its parameters and reads the result from two bones and from the
 * words that clip events left behind. The controller has a blended ground state, a throw that
 * returns to it, a fall that can start from any state, and a layer for the arm. Parameters set by
 * a test take effect when frames run, so each check comes after some.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_test.h"

namespace corvane {
namespace {

class AnimatorTest : public AnimationTest {
protected:
    AnimatorTest() {
        unit = spawn(R"(
name: Unit
EventEar: {}
children: [{name: Body}, {name: Arm}]
Animator:
  controller:
    clips:
      idle: {loop: true}
      run: {loop: true, bones: {Body: {move: [0, 0, 4]}, Arm: {move: [0, 0, 4]}}, events: [{at: 0.5, call: hear, with: step}]}
      strafe: {loop: true, bones: {Body: {move: [2, 0, 0]}}}
      throw: {length: 0.5, events: [{at: 0, call: hear, with: throw}]}
      down: {bones: {Body: {move: {0: 0, 1: [0, -1, 0]}}}}
      aim: {bones: {Arm: {move: [0, 2, 0]}}}
    parameters: {Turn: 0, Forward: 0, Throw: trigger, IsDeath: false, state: 0}
    states:
      Grounded: {blend: [Turn, Forward], clips: {idle: [0, 0], run: [0, 1], strafe: [1, 0]}}
      Throwing: {clip: throw, then: Grounded}
      Down: down
    transitions:
      - {to: Down, when: [IsDeath, state == 2], fade: 0}
      - {from: Grounded, to: Throwing, when: Throw}
    layers:
      Hands: {weight: 0, states: {Aim: aim}}
)");
        animator = unit->find<Animator>();
    }

    const std::vector<std::string>& heard() const { return unit->find<EventEar>()->heard; }

    Ref<Animator> animator;
};

TEST_F(AnimatorTest, BlendsByParametersAndOnlyTheLeadingClipRaisesEvents) {
    // A quarter of the way from idle to run moves the body by 0.25 * 4 = 1. Idle has the greater
    // weight, so the step event of run stays silent.
    animator->setFloat("Forward", 0.25f);
    runSeconds(1);
    EXPECT_THAT(placeOf("Body"), IsAt(0, 0, 1));
    EXPECT_TRUE(heard().empty());

    // Beyond the last clip of the blend, the value acts like 1.
    animator->setFloat("Forward", 3);
    runSeconds(1);
    EXPECT_THAT(placeOf("Body"), IsAt(0, 0, 4));
    EXPECT_EQ(heard().size(), 1u);

    animator->setFloat("Forward", 0);
    // With a damping time and a time step of 0.1 each, the value goes half the way to 1 in this
    // call, so the body moves 0.5 * 2 = 1.
    animator->setFloat("Turn", 1, 0.1f, 0.1f);
    runFrames();
    EXPECT_THAT(placeOf("Body"), IsAt(1, 0, 0));
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionUsesIt) {
    animator->setTrigger("Throw");
    runFrames();
    EXPECT_TRUE(animator->isInState("Throwing"));
    // Set during the throw, where no transition uses it, the trigger stays set until Grounded
    // returns and starts the second throw.
    animator->setTrigger("Throw");
    runSeconds(2);
    EXPECT_TRUE(animator->isInState("Grounded"));
    EXPECT_THAT(heard(), testing::ElementsAre("throw", "throw"));
}

TEST_F(AnimatorTest, AnyStateTransitionNeedsAllConditionsAndDoesNotRestartItsTarget) {
    animator->setBool("IsDeath", true);
    // An unknown parameter is ignored without an error.
    animator->setBool("NoSuchParameter", true);
    runFrames();
    EXPECT_TRUE(animator->isInState("Grounded"));
    animator->setInt("state", 2);
    // The conditions stay true all the time. If they restarted Down in each frame, the body would
    // never get to the end at -1.
    runSeconds(1.5f);
    EXPECT_THAT(placeOf("Body"), IsAt(0, -1, 0));
}

TEST_F(AnimatorTest, ALayerOverridesItsOwnBonesByItsWeight) {
    animator->setFloat("Forward", 1);
    animator->setLayerWeight(animator->layerIndex("Hands"), 0.75f);
    runFrames();
    // The layer's clip counts for 0.75 and run for the rest: y is 0.75 * 2 = 1.5 and z is 0.25 * 4
    // = 1. The body is not in the layer's clip and follows run alone.
    EXPECT_THAT(placeOf("Arm"), IsAt(0, 1.5, 1));
    EXPECT_THAT(placeOf("Body"), IsAt(0, 0, 4));
}

TEST_F(AnimatorTest, DisablingFreezesButDeactivatingStartsAfresh) {
    animator->play("Down", 0, 1);
    runFrames();
    animator->setEnabled(false);
    // Had the animator gone back to Grounded, this value would show as a body at 4 instead of -1.
    animator->setFloat("Forward", 1);
    animator->setEnabled(true);
    runFrames();
    EXPECT_THAT(placeOf("Body"), IsAt(0, -1, 0));

    unit->setActive(false);
    unit->setActive(true);
    runFrames();
    EXPECT_TRUE(animator->isInState("Grounded"));
    // Forward was 1 before, so a body at rest shows that the parameters start afresh too.
    EXPECT_THAT(placeOf("Body"), IsAt(0, 0, 0));
}

TEST_F(AnimatorTest, RebindingFindsANewModel) {
    animator->setFloat("Forward", 1);
    runFrames();
    destroyNow(unit->findChild("Body"));
    // The new body rests at a height of 1, and the clip's move is added to that.
    SceneObject::create("Body", unit)->setLocalPosition({0, 1, 0});
    animator->rebind();
    runFrames();
    EXPECT_THAT(placeOf("Body"), IsAt(0, 1, 4));
    // The arm was already moved when the animator was bound again. Taking that place for its rest
    // would put it at 8.
    EXPECT_THAT(placeOf("Arm"), IsAt(0, 0, 4));
}

}  // namespace
}  // namespace corvane
